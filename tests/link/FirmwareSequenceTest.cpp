#include <gtest/gtest.h>

#include <map>
#include <string>

#include "link/FirmwareStages.h"
#include "link/FirmwareUpdate.h"
#include "link/KTVCommand.h"
#include "model/DeviceFrame.h"
#include "tests/link/FirmwareFiles.h"

namespace {

struct SentPacket {
    int stage;
    int progressPos;
    std::vector<BYTE> frame;
};

// Plays the worker with a device that acknowledges every packet: packets are
// asked for whenever the queue is empty, and sent one after the other.
std::vector<SentPacket> RunUpdate(FirmwareUpdate& update)
{
    CKTVCommand command;
    std::vector<SentPacket> sent;
    for (int guard = 0; guard < 100000; ++guard) {
        if (!command.GetHead())
            update.StartFirmwareUpdate(command);
        const CSendData* head = command.GetHead();
        if (!head)
            return sent;
        sent.push_back({head->GetFirmwareStage(), head->GetProgressPos(),
                        std::vector<BYTE>(head->GetFrame(), head->GetFrame() + head->GetLength())});
        command.RemoveHead();
    }
    ADD_FAILURE() << "the update does not end";
    return sent;
}

FirmwareUpdate Loaded(const std::vector<BYTE>& file)
{
    FirmwareUpdate update;
    std::optional<FirmwareImages> images = ParseFirmwareFile(file);
    EXPECT_TRUE(images);
    if (images)
        update.Load(std::move(*images));
    return update;
}

// The stages in order, runs written as stage x count: "255 54 58 59x1490 57".
std::string Stages(const std::vector<SentPacket>& sent)
{
    std::string text;
    for (size_t i = 0; i < sent.size();) {
        size_t run = 1;
        while (i + run < sent.size() && sent[i + run].stage == sent[i].stage)
            ++run;
        text += (text.empty() ? "" : " ") + std::to_string(sent[i].stage) + (run > 1 ? "x" + std::to_string(run) : "");
        i += run;
    }
    return text;
}

}  // namespace

TEST(FirmwareSequence, SmallMcuImageAsHandComputedFrames)
{
    std::vector<BYTE> mcu = {0x10, 0x20, 0x30, 0x40};
    for (BYTE b = 0x01; b <= 0x32; ++b)
        mcu.push_back(b);
    FirmwareUpdate update = Loaded(Tagged("WMCU", mcu));
    const std::vector<SentPacket> sent = RunUpdate(update);
    ASSERT_EQ(Stages(sent), "255 54 55 56x2 57");

    std::vector<BYTE> handshake = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09, 0xFF, 0x00, 0x00, 0x00, 0x30, 0x00};
    for (int i = 0; i < 24; ++i)
        handshake.insert(handshake.end(), {0x43, 0x11});
    handshake.insert(handshake.end(), {0x66, 0xAA});
    std::vector<BYTE> enter = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09, 0x36, 0x00, 0x00, 0x00, 0x10, 0x00};
    enter.resize(30, 0x00);
    enter.insert(enter.end(), {0x8F, 0xAA});
    const std::vector<BYTE> start = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09, 0x37, 0x00,
                                     0x00, 0x00, 0x04, 0x00, 0x10, 0x20, 0x30, 0x40, 0xDA, 0xAA};
    std::vector<BYTE> data1 = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09, 0x38, 0x00, 0x00, 0x00, 0x30, 0x00};
    for (BYTE b = 0x01; b <= 0x30; ++b)
        data1.push_back(b);
    data1.insert(data1.end(), {0x91, 0xAA});
    std::vector<BYTE> data2 = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09,
                               0x38, 0x00, 0x00, 0x00, 0x30, 0x00, 0x31, 0x32};
    data2.resize(62, 0xFF);
    data2.insert(data2.end(), {0xA2, 0xAA});
    // 0x12 XOR 01 XOR 02 ... XOR 0x32 = 0x21
    const std::vector<BYTE> end = {0x5E, 0x5E, 0x5E, 0xEE, 0xA1, 0x01, 0x00, 0x09, 0x39,
                                   0x00, 0x00, 0x00, 0x01, 0x00, 0x21, 0xB0, 0xAA};
    const std::vector<BYTE>* expected[] = {&handshake, &enter, &start, &data1, &data2, &end};
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i].frame, *expected[i]) << "packet " << i;
}

TEST(FirmwareSequence, EveryFileFormRebuildsItsImagesAndFillsTheProgressBar)
{
    const std::vector<BYTE> dsp = ImageBytes(kDspImageSize, 1);
    const std::vector<BYTE> mcu = ImageBytes(4 + 100, 9);
    const std::vector<BYTE> evenMcu = ImageBytes(4 + 96, 11);
    const struct {
        const char* name;
        std::vector<BYTE> file;
        std::vector<BYTE> dsp;
        std::vector<BYTE> mcu;
        const char* stages;
    } cases[] = {
        {"both images", LongFile(dsp, Tagged("WMCU", mcu)), dsp, mcu, "255 54 58 59x1490 55 56x3 57"},
        {"DSP only", LongFile(dsp), dsp, {}, "255 54 58 59x1490 57"},
        {"MCU only", Tagged("WMCU", mcu), {}, mcu, "255 54 55 56x3 57"},
        {"MCU data of whole packets", Tagged("WMCU", evenMcu), {}, evenMcu, "255 54 55 56x2 57"},
        {"MCU start bytes only", Tagged("WMCU", {1, 2, 3, 4}), {}, {1, 2, 3, 4}, "255 54 55 56 57"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirmwareUpdate update = Loaded(c.file);
        const std::vector<SentPacket> sent = RunUpdate(update);
        ASSERT_EQ(Stages(sent), c.stages);
        // The bar ends on the end packet's acknowledgement.
        EXPECT_EQ(update.GetProgressTotal(), static_cast<int>(sent.size()) - 1);

        std::map<DWORD, std::vector<BYTE>> dspByAddress;
        std::vector<BYTE> mcuRebuilt;
        BYTE endByte = 0;
        for (const SentPacket& p : sent) {
            const std::optional<DecodedFrame> frame = DecodeFrame(p.frame);
            ASSERT_TRUE(frame);
            const FrameHeader& h = frame->header;
            EXPECT_EQ((std::vector<int>{h.operation, h.deviceId, h.preset, h.blockType, h.channel, h.item, h.linkFlag}),
                      (std::vector<int>{FRAME_OP_WRITE, 1, 0, BLOCK_SYSTEM, p.stage, 0, 0}));
            EXPECT_EQ(p.progressPos != 0, p.stage != FW_HANDSHAKE);
            const std::span<const BYTE> payload = frame->payload;
            if (p.stage == FW_DSP_DATA)
                dspByAddress[payload[0] | payload[1] << 8 | payload[2] << 16 | DWORD(payload[3]) << 24].assign(
                    payload.begin() + 4, payload.end());
            if (p.stage == FW_MCU_START || p.stage == FW_MCU_DATA)
                mcuRebuilt.insert(mcuRebuilt.end(), payload.begin(), payload.end());
            if (p.stage == FW_END)
                endByte = payload[0];
        }
        std::vector<BYTE> dspRebuilt;
        for (const auto& [address, bytes] : dspByAddress) {
            EXPECT_EQ(address, dspRebuilt.size());
            dspRebuilt.insert(dspRebuilt.end(), bytes.begin(), bytes.end());
        }
        // The last DSP packet is zero padded, the last MCU packet 0xFF padded.
        std::vector<BYTE> dspPadded = c.dsp;
        dspPadded.resize(c.dsp.empty() ? 0 : 1490 * 44, 0x00);
        EXPECT_EQ(dspRebuilt, dspPadded);
        std::vector<BYTE> mcuPadded = c.mcu;
        if (!c.mcu.empty())
            mcuPadded.resize(4 + std::max<size_t>(1, (c.mcu.size() - 4 + 47) / 48) * 48, 0xFF);
        EXPECT_EQ(mcuRebuilt, mcuPadded);
        EXPECT_EQ(endByte, McuChecksum(c.mcu));
    }
}
