#pragma once
// The drives of the other transports that the main view holds besides the
// USB worker: a send thread that runs one exchange of the current link mode
// each time the link event is set, the exchange steps of the TCP link, and a
// timer pump that feeds the serial and TCP links tick by tick. The program
// starts none of them (connecting always uses the USB worker); they are here,
// complete, for the links that have no worker of their own.

#include <atomic>

#include "platform/core/CEvent.h"
#include "platform/core/WinTypes.h"

class CLinkSession;
class CSendData;

// The pump's timer id on the view.
constexpr UINT IDT_SEND_PUMP = 1;

class CLinkDrives {
public:
    explicit CLinkDrives(CLinkSession& session) : m_session(session) {}

    // The send thread's procedure; its parameter is the drives. It runs until
    // RequestStop, then clears the stop request.
    static UINT SendThreadProc(LPVOID drives);
    void RequestStop();
    int IsWaiting() const { return m_waiting; }

    // One exchange over the TCP link, normal or firmware.
    void WifiExchange();
    void WifiFirmwareExchange();
    // The COM link gets the head record; 0 when there is nothing to hand over.
    int SerialHandOver();

    // The pump's tick (WM_TIMER with IDT_SEND_PUMP).
    void OnSendTimer(UINT timerId);
    void SerialSendStep();
    void WifiSendStep();

private:
    UINT RunSendThread();
    void RunOneExchange();
    // Lets the COM worker write the record handed over and waits for its
    // reply (or the end of the thread).
    void AwaitComReply();
    int WifiSendRecord();
    int WifiReplyWait();
    int WifiSendFirmware();
    int WifiFirmwareReplyWait();
    // Keeps this many records queued, the next pending changes (or polls) added.
    void KeepQueued(int count);
    // After a batch member went out: its progress, and the end of the transfer.
    void ReportSent(const CSendData& record);
    void SendOverSocket(CSendData& record);
    // Time-outs of the pump: the link closed and the user told.
    void GiveUp();
    double ExchangeSeconds() const;

    CLinkSession& m_session;
    std::atomic<int> m_stop{0};
    CEvent m_stopAsked{FALSE, TRUE};
    std::atomic<int> m_waiting{0};
    LONGLONG m_exchangeStart = 0;
};
