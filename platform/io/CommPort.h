#pragma once
// A serial port over termios, for the program's COM link classes: opened for
// their use alone, raw, with the line settings asked for. Received bytes are
// gathered into an input queue of 10000 bytes, as the system's driver does;
// transfers wait at most the time given, and waits for received bytes (the
// comm event) take the worker's own events beside them. One thread may write
// while another waits or reads; Open and Close run while no other call does.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/io/CommSettings.h"
#include "platform/io/IoStatus.h"
#include "platform/io/InputPump.h"
#include "platform/io/UniqueFd.h"

struct CommEventResult {
    IoStatus status = IoStatus::TimedOut;  // Done: bytes wait; Interrupted: one of the events
    std::size_t event = 0;                 // Interrupted: index of the event that was signalled
};

class CommPort {
public:
    // Opens and configures the port, then purges it; 0 on success, else the
    // errno of the step that failed (FailedCall names it), and the port is
    // closed again: a port is never left half configured. A port already
    // open is closed first. A port without modem lines (a pseudo-terminal)
    // is taken with the lines as they are.
    int Open(const std::string& path, const CommSettings& settings);
    void Close();  // waits for the input thread, which never blocks long
    bool IsOpen() const { return m_fd.IsValid(); }

    // Drops what is waiting in both directions.
    int Purge();
    // Received bytes waiting to be read; 0 or errno.
    int BytesWaiting(DWORD& count) const;

    // Writes all within the limit; written tells how far it got when not Done.
    IoStatus Write(const void* data, std::size_t size, std::size_t& written, int timeoutMs);

    // Reads until size bytes came (Done) or the limit passed (TimedOut).
    // With intervalMs above 0 the read also ends, Done, once bytes came and the
    // line then stayed quiet that long; got tells how many. Any breakOn event
    // being signalled ends it with Interrupted.
    IoStatus Read(void* buffer, std::size_t size, std::size_t& got, int timeoutMs, int intervalMs = 0,
                  std::initializer_list<HANDLE> breakOn = {});

    // The comm event: waits until bytes arrive that were not there at the
    // last comm event, or one of the events is signalled, at most timeoutMs
    // (negative: no limit). Events win, in the order given. Bytes left unread
    // do not wake the next wait again, so a worker that does not want them
    // does not spin.
    CommEventResult WaitCommEvent(int timeoutMs, std::initializer_list<HANDLE> events);

    // errno of the last failure, and the system call that failed in Open.
    int LastError() const { return m_lastError; }
    const char* FailedCall() const { return m_failedCall; }

private:
    int FailOpen(const char* call, int error);
    int Configure(const CommSettings& settings);
    int SetModemLines(const CommSettings& settings);
    IoStatus Fail(int error);
    IoStatus HungUp();
    IoStatus WaitFailed();

    UniqueFd m_fd;
    std::unique_ptr<InputPump> m_input;  // after m_fd: ends before the descriptor closes
    int m_lastError = 0;
    const char* m_failedCall = "";
};
