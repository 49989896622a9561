#pragma once
// A serial port over termios, for the program's COM link classes: opened for
// their use alone, raw, with the line settings asked for; transfers wait at
// most the time given, and a wait for received bytes (the comm event) can be
// broken by wakeups such as a shutdown or a write request.

#include <cstddef>
#include <initializer_list>
#include <string>

#include "platform/io/CommSettings.h"
#include "platform/io/IoStatus.h"
#include "platform/io/IoWakeup.h"
#include "platform/io/UniqueFd.h"

struct CommEventResult {
    IoStatus status = IoStatus::TimedOut;  // Done: bytes are waiting; Interrupted: a wakeup
    std::size_t wakeup = 0;                // Interrupted: index of the wakeup found set
};

class CommPort {
public:
    // Opens and configures the port, then purges it; 0 on success, else the
    // errno of the step that failed (FailedCall names it), and the port is
    // closed again: a port is never left half configured. A port already
    // open is closed first. A port without modem lines (a pseudo-terminal)
    // is taken with the lines as they are.
    int Open(const std::string& path, const CommSettings& settings);
    void Close();
    bool IsOpen() const { return m_fd.IsValid(); }

    // Drops what is waiting in both directions.
    int Purge();
    // Received bytes waiting to be read; 0 or errno.
    int BytesWaiting(DWORD& count) const;

    // Writes all within the limit; written tells how far it got when not Done.
    IoStatus Write(const void* data, std::size_t size, std::size_t& written, int timeoutMs);

    // Reads until size bytes came (Done) or the limit passed (TimedOut).
    // With intervalMs above 0 the read also ends, Done, once bytes came and the
    // line then stayed quiet that long; got tells how many.
    IoStatus Read(void* buffer, std::size_t size, std::size_t& got, int timeoutMs, int intervalMs = 0,
                  const IoWakeup* breakOn = nullptr);

    // Waits until received bytes wait or a wakeup is set, at most timeoutMs
    // (negative: no limit). Wakeups win, in the order given.
    CommEventResult WaitCommEvent(int timeoutMs, std::initializer_list<const IoWakeup*> wakeups);

    // errno of the last failure, and the system call that failed in Open.
    int LastError() const { return m_lastError; }
    const char* FailedCall() const { return m_failedCall; }

private:
    int FailOpen(const char* call, int error);
    int Configure(const CommSettings& settings);
    int SetModemLines(const CommSettings& settings);
    IoStatus Fail(int error);
    IoStatus HungUp();

    UniqueFd m_fd;
    int m_lastError = 0;
    const char* m_failedCall = "";
};
