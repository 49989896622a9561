#include "link/SerialPort.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/core/CEvent.h"
#include "platform/core/MessageBoxHook.h"

namespace {

// Close asks the worker to end this often until it has.
constexpr DWORD kEndPollMs = 50;

bool ParityCode(char parity, BYTE& code)
{
    switch (std::toupper(static_cast<unsigned char>(parity))) {
    case 'N': code = NOPARITY; return true;
    case 'O': code = ODDPARITY; return true;
    case 'E': code = EVENPARITY; return true;
    case 'M': code = MARKPARITY; return true;
    case 'S': code = SPACEPARITY; return true;
    default: return false;
    }
}

bool StopBitsCode(UINT stopBits, BYTE& code)
{
    switch (stopBits) {
    case 1: code = ONESTOPBIT; return true;
    case 2: code = TWOSTOPBITS; return true;
    default: return false;
    }
}

// The line settings of Open's arguments, RTS raised; false when they make none.
bool LineSettings(UINT baud, char parity, UINT dataBits, UINT stopBits, CommSettings& settings)
{
    settings = CommSettings{};
    settings.baudRate = baud;
    settings.byteSize = static_cast<BYTE>(dataBits);
    settings.rtsOn = true;
    return dataBits <= UCHAR_MAX && ParityCode(parity, settings.parity) && StopBitsCode(stopBits, settings.stopBits);
}

// The number a port name ends with ("/dev/ttyUSB3" is port 3).
int PortNumber(const CString& name)
{
    int first = name.GetLength();
    while (first > 0 && std::isdigit(static_cast<unsigned char>(name[first - 1])))
        --first;
    return first < name.GetLength() ? std::atoi(name.Mid(first).c_str()) : 0;
}

}  // namespace

CSerialPort::CSerialPort(CKTVCommand& command) : m_command(command) {}

CSerialPort::~CSerialPort()
{
    Close();
}

BOOL CSerialPort::Open(HWND owner, const char* portName, UINT baud, char parity, UINT dataBits, UINT stopBits,
                       DWORD eventMask, UINT writeBufferSize)
{
    EndWorker();
    CloseEvents();
    CreateEvents();
    m_owner = owner;
    m_portName = portName;
    m_eventMask = eventMask;

    CSingleLock portLock(&m_portLock, TRUE);
    m_writeBuffer.assign(writeBufferSize, 0);
    m_textLength = 0;
    m_port.Close();
    if (!LineSettings(baud, parity, dataBits, stopBits, m_settings)) {
        ReportError("BuildCommDCB()", EINVAL);
        return FALSE;
    }
    // The port layer closes a port it could not configure, so a half-set
    // port is never used.
    if (const int error = m_port.Open(m_portName.str(), m_settings)) {
        if (std::strcmp(m_port.FailedCall(), "open()") != 0)
            ReportError(m_port.FailedCall(), error);
        return FALSE;
    }
    return TRUE;
}

BOOL CSerialPort::StartMonitoring()
{
    if (m_thread)
        return TRUE;
    if (!IsOpen())
        return FALSE;
    m_thread = AfxBeginThread(CommThread, this);
    return m_thread ? TRUE : FALSE;
}

BOOL CSerialPort::StopMonitoring()
{
    return m_running && ResetEvent(m_running);
}

BOOL CSerialPort::RestartMonitoring()
{
    return m_running && SetEvent(m_running);
}

BOOL CSerialPort::Close()
{
    EndWorker();
    CloseEvents();
    CSingleLock portLock(&m_portLock, TRUE);
    m_port.Close();
    return TRUE;
}

void CSerialPort::EndWorker()
{
    if (!m_thread)
        return;
    SetEvent(m_running);  // a held worker must reach the shutdown
    do {
        SetEvent(Event(SERIAL_EV_CONTINUE));
        SetEvent(Event(SERIAL_EV_SHUTDOWN));
    } while (WaitForSingleObject(m_thread->m_hThread, kEndPollMs) != WAIT_OBJECT_0);
    delete m_thread;
    m_thread = nullptr;
}

void CSerialPort::CreateEvents()
{
    for (HANDLE& event : m_events)
        event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    m_running = CreateEvent(nullptr, TRUE, TRUE, nullptr);
}

void CSerialPort::CloseEvents()
{
    for (HANDLE& event : m_events) {
        CloseHandle(event);
        event = nullptr;
    }
    CloseHandle(m_running);
    m_running = nullptr;
}

void CSerialPort::WriteToPort(const char* text)
{
    {
        CSingleLock portLock(&m_portLock, TRUE);
        m_textLength = std::min(std::strlen(text), m_writeBuffer.size());
        std::copy_n(text, m_textLength, m_writeBuffer.begin());
    }
    SetPortEvent(SERIAL_EV_WRITE);
}

BOOL CSerialPort::SetPortEvent(int index)
{
    if (index >= 0 && index < kSerialEventCount && SetEvent(Event(index)))
        return TRUE;
    CoreMessageBox("11");
    return FALSE;
}

void CSerialPort::ReportError(const char* call, int error) const
{
    const CString text = CString::Formatted("WARNING:  %s Failed with the following error: \n%s\nPort: %d\n", call,
                                            std::strerror(error), PortNumber(m_portName));
    CoreMessageBox(text, MB_ICONERROR, "Application Error");
}

