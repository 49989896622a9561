#pragma once
// Report I/O on an open hidraw node: one read() is one input report without
// its id, one write() is one output report with the id in front.

#include "platform/io/HidTransport.h"
#include "platform/io/TimedWriter.h"
#include "platform/io/UniqueFd.h"

class HidrawDevice {
public:
    explicit HidrawDevice(UniqueFd fd);  // a non-blocking descriptor
    HidrawDevice(const HidrawDevice&) = delete;
    HidrawDevice& operator=(const HidrawDevice&) = delete;

    IoStatus WriteReport(const BYTE (&report)[HID_REPORT_SIZE], int timeoutMs);
    // A shorter input report is padded with zeros; Closed when the device is gone.
    IoStatus ReadReport(BYTE (&report)[HID_REPORT_SIZE], int timeoutMs, const IoWakeup* breakOn);
    void Purge();
    int LastError() const { return m_lastError; }

private:
    IoStatus Fail(int error);

    UniqueFd m_fd;
    int m_lastError = 0;
    TimedWriter m_writer;  // declared after m_fd: its thread ends before the descriptor closes
};
