#pragma once
// A COM port whose every transfer runs on the calling thread and waits at
// most the time given with the call. Results are the numbers of
// link/SerialErrors.h, 0 for success; the last one is kept.

#include <atomic>

#include "platform/core/CEvent.h"
#include "platform/io/CommPort.h"
#include "platform/io/Deadline.h"

// Handshakes of Open.
constexpr int SERIAL_HANDSHAKE_NONE = 0;
constexpr int SERIAL_HANDSHAKE_HARDWARE = 1;  // RTS/CTS
constexpr int SERIAL_HANDSHAKE_SOFTWARE = 2;  // XON/XOFF

class CSerial {
public:
    CSerial() = default;
    virtual ~CSerial();
    CSerial(const CSerial&) = delete;
    CSerial& operator=(const CSerial&) = delete;

    // Opens and configures the port; parity and stopBits in the port-state
    // codes of CommSettings.h. An open port is closed first. An unknown
    // handshake opens the port without flow control and returns
    // SERIAL_E_INVALIDARG; any other failure leaves it closed.
    virtual DWORD Open(const char* path, DWORD baud, BYTE byteSize, BYTE parity, BYTE stopBits, int handshake);
    // Purges and closes an open port; 0.
    virtual DWORD Close();
    // Writes count bytes within timeoutMs. A write that does not finish in
    // time is purged and gives SERIAL_ERROR_TIMEOUT; written tells how far it
    // got (untouched when the port is closed).
    virtual DWORD Write(const void* data, DWORD count, DWORD& written, DWORD timeoutMs);
    // Reads count bytes within timeoutMs, of any length. A line that goes
    // quiet after some bytes ends the read short with SERIAL_ERROR_IO_PENDING,
    // the limit with SERIAL_ERROR_TIMEOUT, CancelRead with
    // SERIAL_ERROR_IO_INCOMPLETE; the port is purged after any of them.
    // readCount tells how many bytes were placed in buffer.
    virtual DWORD Read(void* buffer, DWORD count, DWORD& readCount, DWORD timeoutMs);

    bool IsOpen() const { return m_port.IsOpen(); }
    // Drops what waits in both directions.
    bool Purge();
    // Ends a Read running on another thread.
    void CancelRead();

    DWORD GetLastError() const { return m_lastError; }

private:
    DWORD Fail(DWORD error);
    DWORD ReadChunk(unsigned char* buffer, DWORD count, DWORD& got, const Deadline& deadline);

    CommPort m_port;
    DWORD m_lastError = 0;
    CEvent m_cancel{FALSE, TRUE};
    std::atomic<bool> m_reading{false};
};
