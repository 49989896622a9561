#pragma once
// One queued transmission: a finished frame and the bookkeeping that the
// transports and the progress display need.

#include <array>
#include <vector>

#include "platform/core/WinTypes.h"

// A HID report: the report id (0), then 64 data bytes.
constexpr int kHidReportSize = 65;
constexpr int kHidReportData = 64;
using HidReport = std::array<BYTE, kHidReportSize>;

class CSendData {
public:
    // The frame and its length.
    void SetFrame(std::vector<BYTE> frame);
    const BYTE* GetFrame() const { return m_frame.data(); }
    int GetLength() const { return static_cast<int>(m_frame.size()); }

    // Counted by the firmware writer, the timer steps and the COM worker.
    void SetAttempts(int attempts) { m_attempts = attempts; }
    int GetAttempts() const { return m_attempts; }
    // Still to be sent, for the COM and TCP transports.
    void SetPending(int pending) { m_pending = pending; }
    int GetPending() const { return m_pending; }
    // Part of a batch transfer.
    void SetBatchMember(int member) { m_batchMember = member; }
    int GetBatchMember() const { return m_batchMember; }
    // Progress to show when the reply to this record arrives (0: none).
    void SetProgressPos(int pos) { m_progressPos = pos; }
    int GetProgressPos() const { return m_progressPos; }
    // Announce the end of a transfer when the record is done.
    void SetDoneNotify(int notify) { m_doneNotify = notify; }
    int GetDoneNotify() const { return m_doneNotify; }
    // Announce the end of a batch when the record (its last) is done.
    void SetBatchEndNotify(int notify) { m_batchEndNotify = notify; }
    int GetBatchEndNotify() const { return m_batchEndNotify; }
    void SetSpare1(int value) { m_spare1 = value; }
    int GetSpare1() const { return m_spare1; }
    void SetSpare2(int value) { m_spare2 = value; }
    int GetSpare2() const { return m_spare2; }
    // Read position in the frame for the 64-byte reports.
    int GetPosition() const { return m_position; }
    // Drop this record instead of sending it (timer steps).
    void SetReserved(int reserved) { m_reserved = reserved; }
    int GetReserved() const { return m_reserved; }
    // Wait before the first send on the timer steps.
    void SetDeferral(int deferral) { m_deferral = deferral; }
    int GetDeferral() const { return m_deferral; }
    // Firmware stage of a firmware packet; 0 for every other record.
    void SetFirmwareStage(int stage) { m_firmwareStage = stage; }
    int GetFirmwareStage() const { return m_firmwareStage; }
    // Announce the end of a transfer on the first valid reply while this is the head.
    void SetNotifyNow(int notify) { m_notifyNow = notify; }
    int GetNotifyNow() const { return m_notifyNow; }

    // The next 64 frame bytes into report bytes 1..64, the rest of the report
    // zero; 0 (report untouched) when the whole frame has been taken.
    int NextReport(HidReport& report);
    // The next NextReport starts again from the first frame byte.
    void Rewind() { m_position = 0; }
    // Over USB: frame bytes not yet taken; over the other links: pending.
    int HasMoreToSend() const;
    // The done notification, once the frame has been taken (over USB).
    int IsDone() const;
    // The batch-end notification, once the frame has been taken (over USB).
    int IsBatchEnd() const;

private:
    std::vector<BYTE> m_frame;
    int m_attempts = 0;
    int m_pending = 1;
    int m_batchMember = 0;
    int m_progressPos = 0;
    int m_doneNotify = 0;
    int m_batchEndNotify = 0;
    int m_spare1 = 0;
    int m_spare2 = 0;
    int m_position = 0;
    int m_reserved = 0;
    int m_deferral = 0;
    int m_firmwareStage = 0;
    int m_notifyNow = 0;
};
