#pragma once
// The COM link's driver: opens and configures a port and runs a worker that
// writes the record handed to it in g_serialRecord and feeds every received
// byte to the command object's reply parser. The worker answers a hand-over
// with g_comReplyReady, and asks the main view to close the link
// (WM_LINK_FAILED, lParam 2) when the device stops answering.
//
// Hand-over (the thread that drives the link): under g_linkLock set
// g_serialRecord to the head record and clear the link flags, then set the
// write and continue events; wait for g_comReplyReady without holding
// g_linkLock, which the worker takes for each of its steps.

#include <atomic>
#include <vector>

#include "link/KTVCommand.h"
#include "platform/core/CCriticalSection.h"
#include "platform/core/CString.h"
#include "platform/core/CWinThread.h"
#include "platform/io/CommPort.h"

// Port events a worker is opened for. Only received characters can be
// watched here: the modem-line changes have no wait of their own.
constexpr DWORD EV_RXCHAR = 0x0001;
constexpr DWORD EV_CTS = 0x0008;
constexpr DWORD EV_DSR = 0x0010;

// The port's events by index (SetPortEvent).
constexpr int SERIAL_EV_SHUTDOWN = 0;
constexpr int SERIAL_EV_WRITE = 1;
constexpr int SERIAL_EV_COMM = 2;  // setting it wakes the worker as received bytes do
constexpr int SERIAL_EV_CONTINUE = 3;
constexpr int kSerialEventCount = 4;

// The exit code of the worker.
constexpr DWORD kSerialWorkerExitCode = 100;

class CSerialPort {
public:
    // The command object whose queue and parser the worker uses.
    explicit CSerialPort(CKTVCommand& command);
    virtual ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Ends a running worker, then opens and configures the port (parity 'N',
    // 'O', 'E', 'M' or 'S'; stop bits 1 or 2). TRUE on success. A port that
    // cannot be configured is reported in a box and closed again: FALSE.
    BOOL Open(HWND owner, const char* portName, UINT baud, char parity, UINT dataBits, UINT stopBits,
              DWORD eventMask, UINT writeBufferSize);
    // Starts the worker; FALSE when it cannot be started.
    BOOL StartMonitoring();
    // Holds the worker at its next step, and lets it go on.
    BOOL StopMonitoring();
    BOOL RestartMonitoring();
    // Ends the worker and closes the events and the port; TRUE. Not with
    // g_linkLock held: the worker may be waiting for it.
    BOOL Close();

    // Sends a text (cut to the write buffer size) while no record is handed over.
    void WriteToPort(const char* text);
    // Sets one of the port's events; a box "11" when that fails.
    BOOL SetPortEvent(int index);

    CommSettings GetDCB() const { return m_settings; }
    DWORD GetCommEvents() const { return m_eventMask; }
    DWORD GetWriteBufferSize() const { return static_cast<DWORD>(m_writeBuffer.size()); }
    HWND GetOwner() const { return m_owner; }
    const CString& GetPortName() const { return m_portName; }
    bool IsOpen() const { return m_port.IsOpen(); }

private:
    static UINT CommThread(LPVOID parameter);
    void Run();
    // One wait of the worker and what follows it; false when the worker is to end.
    bool Step();
    // The wait for a reply to the record handed over; false when there is none.
    bool ReplyLimit(int& limitMs) const;
    bool StepWithRecord(int limitMs);
    void OnTimeLimit();
    void WriteRecord();
    void ReadReply();
    // Reads and parses the byte that waits; false when the step is over.
    bool ParseNextByte();
    void CountEmptyRead();
    void ReplyReady();
    // Asks the worker to write the record again, or gives the link up after
    // too many attempts.
    void RewriteOrGiveUp(const CSendData* record);
    void RequestClose();
    void ReportError(const char* call, int error) const;

    void CreateEvents();
    void CloseEvents();
    void EndWorker();
    HANDLE Event(int index) const { return m_events[index]; }

    CKTVCommand& m_command;
    CommPort m_port;
    CCriticalSection m_portLock;  // every call on the port
    HANDLE m_events[kSerialEventCount] = {};
    HANDLE m_running = nullptr;  // reset while the worker is held
    CWinThread* m_thread = nullptr;
    std::atomic<bool> m_stopRequest{false};

    HWND m_owner = nullptr;
    CString m_portName;
    CommSettings m_settings;
    DWORD m_eventMask = 0;
    std::vector<char> m_writeBuffer;
    std::size_t m_textLength = 0;  // text waiting in the write buffer
    WORD m_emptyReads = 0;         // replies looked for in a row with nothing there
};
