#include "link/Serial.h"

#include <algorithm>
#include <climits>

#include "link/SerialErrors.h"

namespace {

// The port's own limits for one transfer, as the COM link has always set
// them: a read ends 20 ms after the line goes quiet, or 10 ms a byte plus 3 s
// after it began; a write may take 10 ms a byte plus 2 s.
constexpr int kReadIntervalMs = 20;
constexpr ULONGLONG kReadPerByteMs = 10;
constexpr ULONGLONG kReadConstantMs = 3000;
constexpr ULONGLONG kWritePerByteMs = 10;
constexpr ULONGLONG kWriteConstantMs = 2000;
// Reads go to the port in pieces of this size.
constexpr DWORD kReadChunk = 256;

int TransferLimitMs(ULONGLONG perByte, ULONGLONG constant, DWORD count)
{
    return static_cast<int>(std::min<ULONGLONG>(perByte * count + constant, INT_MAX));
}

// The caller's limit in milliseconds, negative for none.
int CallerLimitMs(DWORD timeoutMs)
{
    return timeoutMs >= static_cast<DWORD>(INT_MAX) ? -1 : static_cast<int>(timeoutMs);
}

CommSettings SettingsFor(DWORD baud, BYTE byteSize, BYTE parity, BYTE stopBits, int handshake)
{
    CommSettings settings;
    settings.baudRate = baud;
    settings.byteSize = byteSize;
    settings.parity = parity;
    settings.stopBits = stopBits;
    switch (handshake) {
    case SERIAL_HANDSHAKE_NONE:
        settings.rtsOn = settings.dtrOn = false;
        break;
    case SERIAL_HANDSHAKE_HARDWARE:
        settings.flow = CommFlow::Hardware;
        break;
    case SERIAL_HANDSHAKE_SOFTWARE:
        settings.flow = CommFlow::Software;
        settings.rtsOn = settings.dtrOn = false;
        break;
    default:
        break;  // the port keeps its lines and runs without flow control
    }
    return settings;
}

bool KnownHandshake(int handshake)
{
    return handshake >= SERIAL_HANDSHAKE_NONE && handshake <= SERIAL_HANDSHAKE_SOFTWARE;
}

}  // namespace

CSerial::~CSerial()
{
    Close();
}

DWORD CSerial::Open(const char* path, DWORD baud, BYTE byteSize, BYTE parity, BYTE stopBits, int handshake)
{
    if (IsOpen())
        Close();
    m_lastError = 0;
    const int error = m_port.Open(path, SettingsFor(baud, byteSize, parity, stopBits, handshake));
    if (error != 0)
        return Fail(SerialErrorFromErrno(error));
    return KnownHandshake(handshake) ? 0 : Fail(SERIAL_E_INVALIDARG);
}

DWORD CSerial::Close()
{
    if (IsOpen()) {
        Purge();
        m_port.Close();
    }
    return 0;
}

bool CSerial::Purge()
{
    return m_port.Purge() == 0;
}

DWORD CSerial::Fail(DWORD error)
{
    m_lastError = error;
    return error;
}

DWORD CSerial::Write(const void* data, DWORD count, DWORD& written, DWORD timeoutMs)
{
    m_lastError = 0;
    if (!IsOpen())
        return Fail(SERIAL_ERROR_INVALID_HANDLE);
    const int transferMs = TransferLimitMs(kWritePerByteMs, kWriteConstantMs, count);
    const int callerMs = CallerLimitMs(timeoutMs);
    std::size_t sent = 0;
    const IoStatus status =
        m_port.Write(data, count, sent, callerMs < 0 ? transferMs : std::min(callerMs, transferMs));
    written = static_cast<DWORD>(sent);
    if (status == IoStatus::Done)
        return 0;
    if (status == IoStatus::TimedOut) {
        Purge();
        return Fail(SERIAL_ERROR_TIMEOUT);
    }
    return Fail(SerialErrorFromErrno(m_port.LastError()));
}

DWORD CSerial::Read(void* buffer, DWORD count, DWORD& readCount, DWORD timeoutMs)
{
    if (!IsOpen())
        return Fail(SERIAL_ERROR_TIMEOUT);  // nothing can come from a closed port
    m_cancel.ResetEvent();
    m_reading = true;
    const Deadline deadline = Deadline::After(CallerLimitMs(timeoutMs));
    auto* bytes = static_cast<unsigned char*>(buffer);
    DWORD total = 0;
    DWORD result = 0;
    while (result == 0 && total < count) {
        DWORD got = 0;
        result = ReadChunk(bytes + total, std::min(kReadChunk, count - total), got, deadline);
        total += got;
    }
    readCount = total;
    m_reading = false;
    if (result != 0)
        Purge();
    return Fail(result);
}

DWORD CSerial::ReadChunk(unsigned char* buffer, DWORD count, DWORD& got, const Deadline& deadline)
{
    // The port's own limit ends the piece short; the caller's is a time-out.
    const int transferMs = TransferLimitMs(kReadPerByteMs, kReadConstantMs, count);
    const int callerMs = deadline.RemainingMs();
    const bool callerFirst = callerMs >= 0 && callerMs <= transferMs;
    std::size_t n = 0;
    const IoStatus status =
        m_port.Read(buffer, count, n, callerFirst ? callerMs : transferMs, kReadIntervalMs, {m_cancel.m_hObject});
    got = static_cast<DWORD>(n);
    switch (status) {
    case IoStatus::Done:
        return got == count ? 0 : SERIAL_ERROR_IO_PENDING;
    case IoStatus::TimedOut:
        return callerFirst ? SERIAL_ERROR_TIMEOUT : SERIAL_ERROR_IO_PENDING;
    case IoStatus::Interrupted:
        return SERIAL_ERROR_IO_INCOMPLETE;
    default:
        return SerialErrorFromErrno(m_port.LastError());
    }
}

void CSerial::CancelRead()
{
    if (m_reading)
        m_cancel.SetEvent();
}
