#pragma once
// Report I/O on an open hidraw node: one read() is one input report without
// its id, one write() is one output report with the id in front.

#include <initializer_list>

#include "platform/io/HidTransport.h"
#include "platform/io/InputPump.h"
#include "platform/io/TimedWriter.h"
#include "platform/io/UniqueFd.h"

class HidrawDevice {
public:
    explicit HidrawDevice(UniqueFd fd);  // a non-blocking descriptor
    HidrawDevice(const HidrawDevice&) = delete;
    HidrawDevice& operator=(const HidrawDevice&) = delete;

    IoStatus WriteReport(HidOutReport report, int timeoutMs);
    // A shorter input report is padded with zeros; Closed when the device is gone.
    IoStatus ReadReport(HidInReport report, int timeoutMs, std::initializer_list<HANDLE> breakOn);
    void Purge() { m_input.Clear(); }
    int LastError() const { return m_lastError; }

private:
    UniqueFd m_fd;
    int m_lastError = 0;
    // Declared after m_fd: their threads end before the descriptor closes.
    InputPump m_input;
    TimedWriter m_writer;
};
