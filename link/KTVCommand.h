#pragma once
// The command object of the link: the queue of records to send and the parser
// of the device's replies. Callers hold g_linkLock around every use; the object
// has no lock of its own.

#include <memory>
#include <span>
#include <vector>

#include "link/SendDataQueue.h"
#include "link/Serial.h"
#include "model/BlockLayouts.h"
#include "model/SendData.h"
#include "platform/core/CString.h"
#include "platform/core/RuntimeClass.h"
#include "platform/core/WinTypes.h"

class CKTVCommand : public CObject {
public:
    // Send queue.

    // Appends the record (none: nothing). A record sent more than ten times is
    // reported to the user, and still queued.
    void AddRecord(std::unique_ptr<CSendData> record);
    // The record being sent, or nullptr.
    CSendData* GetHead() const { return m_queue.Head(); }
    int GetCount() const { return m_queue.GetCount(); }
    // Deletes the record being sent (it was answered) and clears the link
    // state that belonged to it; nothing when the queue is empty.
    void RemoveHead();
    // Deletes every record and resets the parser.
    void ClearQueue();
    // The record being sent starts again from its first report.
    void RewindHead();
    // Firmware stage of the record being sent, 0 when there is none.
    int GetHeadStage() const;

    // The window that receives the link's messages (the main view).
    void SetOwner(HWND owner) { m_owner = owner; }
    HWND GetOwner() const { return m_owner; }

    // The window told when a device scan reached the last id; none unless set.
    void SetScanWindow(HWND window) { m_scanWindow = window; }

    // Reply parser. A frame is gathered across calls; a complete one is
    // checked and acted on: an acknowledgement removes the head record, a
    // resend request rewinds it, a data reply is written into the images and
    // then removes it. Bytes after a complete frame in the same call are
    // dropped. Each returns 1 when a valid frame came for the head record (an
    // answer, a resend request, an empty data reply), else 0. A frame that
    // fails a check, or whose content does not fit what it addresses, changes
    // nothing and sets g_frameRejected; one that comes while nothing is queued
    // (a late reply) is ignored.

    // Data bytes 1..count-1 of a report; all 64 are cleared afterwards.
    // count 0 (nothing was read) counts as done: 1.
    int ParseHidReport(HidReport& report, int count);
    // Received stream bytes (socket), cleared afterwards.
    int ParseSocketBytes(std::span<BYTE> received);
    // One received byte (COM worker).
    int ParseByte(BYTE byte);
    int Parse(std::span<const BYTE> bytes);
    // Forgets any frame gathered so far.
    void ResetParser();

    // Synchronous serial path.

    // Opens the named port (57600 baud, 8 data bits, no parity, one stop
    // bit); 1, or 0 after telling the user it cannot be opened.
    int OpenSerial(const CString& portName);
    void CloseSerial() { m_serial.Close(); }
    // Writes the whole frame of the head record within 150 ms: 0 when it
    // went out (or nothing is queued), else the port's error.
    DWORD WriteHeadSerial();

private:
    // A reply is kept from its last sync byte on: that byte, operation,
    // device id, preset, block type, channel, item, link flag, reserved,
    // payload length (2), payload, checksum, end byte.
    static constexpr int kReplyHeaderSize = 11;
    static constexpr int kReplyOverhead = kReplyHeaderSize + 2;
    // The longest data reply is an output block.
    static constexpr int kMaxReplyPayload = sizeof(OutputBlock);
    static constexpr int kReplyBufferSize = kMaxReplyPayload + kReplyOverhead;

    size_t FindSync(std::span<const BYTE> bytes);
    int ProcessFrame();
    int DispatchData(const CSendData& head);
    // Drops the frame as damaged.
    int Reject();
    // Ready for the next frame; the buffer keeps its bytes.
    void StartAfresh();
    void ReportProgress(const CSendData& head);
    void ReportFirmwareProgress(int stage);

    HWND m_owner = nullptr;
    HWND m_scanWindow = nullptr;
    CSerial m_serial;
    CSendDataQueue m_queue;

    // On the heap, exactly the largest reply, so that a memory checker sees
    // any write past it.
    std::vector<BYTE> m_frameBuffer = std::vector<BYTE>(kReplyBufferSize);
    int m_gathered = 0;
    int m_expected = 0;  // total of the frame being gathered, 0 until its length is in
    int m_synced = 0;
    int m_syncCount = 0;
    // The status line shows the text of the firmware data phase.
    int m_firmwareDataPhase = 0;
};
