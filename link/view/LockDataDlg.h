#pragma once
// The communication monitor: two logs, the data written to the device and
// the data read from it, each entry optionally with a time stamp. Made
// hidden at start.

#include "platform/core/CString.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CLockDataDlg : public CDialog {
public:
    explicit CLockDataDlg(CWnd* pParent);

    BOOL OnInitDialog() override;
    // Both logs empty.
    void ClearLogs();
    // Both logs empty and the window shown.
    void ShowMonitor();
    // stamp 1: the entry ends with the elapsed seconds; newline 1: with a line end.
    void AppendWritten(const char* text, int stamp, int newline);
    void AppendWritten(const CString& text, int stamp, int newline);
    void AppendRead(const char* text, int stamp, int newline);
    void AppendRead(const CString& text, int stamp, int newline);

    CString WrittenLog() const;
    CString ReadLog() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnClear() { ClearLogs(); }
    DECLARE_MESSAGE_MAP()

private:
    static void Append(CEdit& log, const CString& text, int stamp, int newline);

    CEdit m_written;
    CEdit m_read;
};

// The two small edits of the monitor (nothing reads them).
extern CWnd* g_monitorEdit1;
extern CWnd* g_monitorEdit2;
// The counter value of the last stamped entry.
extern LONGLONG g_perfNow;
