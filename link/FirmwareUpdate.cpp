/*
 * Cuts the loaded images into packets and queues them one group at a time. LoadFile checks a file
 * and Load resets the cursors and stages; each StartFirmwareUpdate call then queues the handshake,
 * a DSP group or an MCU group, depending on what remains. The stages decide which enter, start and
 * end packets join a group. The members have no lock, so a load must not overlap with queueing.
 */
#include "link/FirmwareUpdate.h"

#include <algorithm>

#include "link/FirmwareFlags.h"
#include "link/FirmwarePackets.h"
#include "link/FirmwareStages.h"
#include "link/KTVCommand.h"
#include "model/HexReaderState.h"
#include "model/LanguageText.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/core/WholeFile.h"

namespace {

constexpr LanguageText kUnreadableFile{"Hex文件错误!", "Hex File error!"};
constexpr LanguageText kWrongFile{"更新文件错误！", "Update file error!"};

// Data packets of an image part; a part that fits one packet, even an empty
// one, still takes one.
int DataPackets(size_t bytes, size_t perPacket)
{
    // Rounds up: 65535 bytes at 44 per packet take 1490.
    return static_cast<int>(std::max<size_t>(1, (bytes + perPacket - 1) / perPacket));
}

}  // namespace

std::span<const BYTE> FirmwareUpdate::ImageCursor::Take(size_t count)
{
    // Close to the end fewer than count bytes may be returned. The span points into bytes, so it
    // is valid only until the next load.
    const std::span<const BYTE> taken = std::span<const BYTE>(bytes).subspan(queued, std::min(count, Remaining()));
    queued += taken.size();
    return taken;
}

int FirmwareUpdate::LoadFile(CString& path)
{
    std::vector<BYTE> file;
    CFileException error;
    // A file too long to be an image is read as no file at all, and refused below.
    const bool read = ReadWholeFile(path.c_str(), file, kMaxFirmwareFileSize, &error);
    // An invalidFile error goes on to the parser, whose refusal keeps the path; the other causes
    // empty it.
    if (!read && error.m_cause != CFileException::invalidFile) {
        CoreMessageBox(kUnreadableFile.Pick());
        path.Empty();
        return 0;
    }
    std::optional<FirmwareImages> images = ParseFirmwareFile(file);
    if (!images) {
        CoreMessageBox(kWrongFile.Pick());
        return 0;
    }
    Load(std::move(*images));
    return 1;
}

void FirmwareUpdate::Load(FirmwareImages images)
{
    ResetTransferState();
    g_firmwareDone = 0;
    g_mcuImageLoaded = images.mcu.empty() ? 0 : 1;
    // The counts and the checksum read the images, so they must come before the moves below, which
    // empty them.
    m_progressTotal = CountPackets(images);
    m_mcuChecksum = McuChecksum(images.mcu);
    m_handshakePending = 1;
    m_dspStage = DSP_ENTER;
    // The DSP part enters update mode for both.
    m_mcuStage = images.dsp.empty() ? MCU_ENTER : MCU_START;
    m_dspAddress = 0;
    m_dsp = {std::move(images.dsp)};
    m_mcu = {std::move(images.mcu)};
}

int FirmwareUpdate::CountPackets(const FirmwareImages& images)
{
    // The handshake is not counted. A DSP image with a 100-byte MCU image gives 1 + (2 + 1490) +
    // (0 + 1 + 2) = 1496; the MCU image alone gives 1 + (1 + 1 + 2) = 5.
    int packets = 1;  // FW_END
    if (!images.dsp.empty())
        packets += 2 + DataPackets(images.dsp.size(), kDspBytesPerPacket);  // enter, erase, data
    if (!images.mcu.empty())
        packets += (images.dsp.empty() ? 1 : 0) + 1 +  // enter unless the DSP part did, start
                   DataPackets(images.mcu.size() - kMcuStartSize, kMcuBytesPerPacket);
    return packets;
}

void FirmwareUpdate::StartFirmwareUpdate(CKTVCommand& command)
{
    // One branch runs per call, and the order of the tests keeps MCU packets back until the last
    // DSP byte is queued.
    if (m_handshakePending) {
        QueueHandshake(command);
        m_handshakePending = 0;
    } else if (m_dsp.Remaining()) {
        QueueDspPackets(command);
    } else if (m_mcu.Remaining()) {
        QueueMcuPackets(command);
    }
}

void FirmwareUpdate::QueueHandshake(CKTVCommand& command) { command.AddRecord(NewStagePacket(FW_HANDSHAKE, 0)); }

void FirmwareUpdate::QueueDspPackets(CKTVCommand& command)
{
    // Positions restart on each call: the first group numbers enter, erase and data 1, 2 and 3,
    // and a later data packet is 1 again.
    int pos = 0;
    if (m_dspStage == DSP_ENTER) {
        command.AddRecord(NewStagePacket(FW_ENTER, ++pos));
        command.AddRecord(NewStagePacket(FW_DSP_ERASE, ++pos));
        m_dspStage = DSP_DATA;
    }
    if (m_dspStage == DSP_DATA && m_dsp.Remaining()) {
        const DWORD address = m_dspAddress;
        command.AddRecord(NewDspDataPacket(address, m_dsp.Take(kDspBytesPerPacket), ++pos));
        m_dspAddress += kDspBytesPerPacket;
        // FW_END closes the whole update, so when an MCU image follows it is left to
        // QueueMcuPackets.
        if (!m_dsp.Remaining())
            m_dspStage = m_mcu.Remaining() ? DSP_MCU_FOLLOWS : DSP_END_DUE;
    }
    // Must follow in the same call as the last data: with no DSP bytes remaining,
    // StartFirmwareUpdate does not come back here.
    if (m_dspStage == DSP_END_DUE) {
        command.AddRecord(NewEndPacket(m_mcuChecksum, ++pos));
        m_dspStage = DSP_FINISHED;
    }
}

void FirmwareUpdate::QueueMcuPackets(CKTVCommand& command)
{
    int pos = command.GetCount();
    if (m_mcuStage == MCU_ENTER) {
        command.AddRecord(NewStagePacket(FW_ENTER, ++pos));
        m_mcuStage = MCU_START;
    }
    // An image from ParseFirmwareFile has at least four bytes, so the start packet can always be
    // filled.
    if (m_mcuStage == MCU_START && m_mcu.Remaining() >= kMcuStartSize) {
        command.AddRecord(NewMcuStartPacket(m_mcu.Take(kMcuStartSize).first<kMcuStartSize>(), ++pos));
        m_mcuStage = MCU_DATA;
    }
    // Tested separately so that the first data packet joins the start packet's group. A 100-byte
    // MCU image alone is queued as enter, start, data and then data, end.
    if (m_mcuStage == MCU_DATA) {
        // A four-byte image has nothing left here and still sends one packet of padding, which
        // CountPackets includes.
        command.AddRecord(NewMcuDataPacket(m_mcu.Take(kMcuBytesPerPacket), ++pos));
        if (!m_mcu.Remaining())
            m_mcuStage = MCU_END_DUE;
    }
    if (m_mcuStage == MCU_END_DUE) {
        command.AddRecord(NewEndPacket(m_mcuChecksum, ++pos));
        m_mcuStage = MCU_FINISHED;
    }
}
