#pragma once
// One firmware update: the images of the loaded file and how far they have
// been queued. A load happens on the user-interface thread while no update
// runs; the USB worker then asks for the next packets each time its queue is
// empty. Each packet is written only after the one before was acknowledged.

#include <span>
#include <vector>

#include "link/FirmwareFile.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CKTVCommand;

class FirmwareUpdate {
public:
    // Reads and checks the whole file before anything changes. A file that
    // cannot be read shows "Hex File error!" and empties the path; a file of
    // the wrong form shows "Update file error!". Returns 1 when it was loaded.
    int LoadFile(CString& path);
    // Starts over with the images of a checked file and arms the handshake.
    void Load(FirmwareImages images);

    // Queues the next group of packets: the handshake after a load, then the
    // DSP packets, then the MCU packets; nothing once the end is queued.
    void StartFirmwareUpdate(CKTVCommand& command);
    void QueueHandshake(CKTVCommand& command);
    void QueueDspPackets(CKTVCommand& command);
    void QueueMcuPackets(CKTVCommand& command);

    // Acknowledged packets from the start to the end of the update: the range
    // of the update's progress bar, which moves one step per acknowledgement.
    int GetProgressTotal() const { return m_progressTotal; }

private:
    // Bytes of an image not yet queued.
    struct ImageCursor {
        std::vector<BYTE> bytes;
        size_t queued = 0;
        size_t Remaining() const { return bytes.size() - queued; }
        std::span<const BYTE> Take(size_t count);
    };
    enum DspStage { DSP_ENTER, DSP_DATA, DSP_END_DUE, DSP_MCU_FOLLOWS, DSP_FINISHED };
    enum McuStage { MCU_ENTER, MCU_START, MCU_DATA, MCU_END_DUE, MCU_FINISHED };

    static int CountPackets(const FirmwareImages& images);

    ImageCursor m_dsp;
    ImageCursor m_mcu;
    BYTE m_mcuChecksum = 0;
    int m_handshakePending = 0;
    DspStage m_dspStage = DSP_ENTER;
    McuStage m_mcuStage = MCU_ENTER;
    DWORD m_dspAddress = 0;
    int m_progressTotal = 0;
};
