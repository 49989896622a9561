#include "link/view/LockDataDlg.h"

#include "model/LinkState.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/core/TimeSource.h"
#include "res/LinkTemplates.h"

CWnd* g_monitorEdit1 = nullptr;
CWnd* g_monitorEdit2 = nullptr;
LONGLONG g_perfNow = 0;

BEGIN_MESSAGE_MAP(CLockDataDlg, CDialog)
    ON_BN_CLICKED(1222, OnClear)
END_MESSAGE_MAP()

CLockDataDlg::CLockDataDlg(CWnd* pParent) : CDialog(IDD_MONITOR, pParent) {}

void CLockDataDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1221, m_written);
    DDX_Control(pDX, 1024, m_read);
}

BOOL CLockDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_monitorEdit1 = GetDlgItem(1884);
    g_monitorEdit2 = GetDlgItem(1885);
    return TRUE;
}

void CLockDataDlg::ClearLogs()
{
    m_written.SetWindowText("");
    m_read.SetWindowText("");
}

void CLockDataDlg::ShowMonitor()
{
    ClearLogs();
    ShowWindow(SW_SHOW);
}

void CLockDataDlg::AppendWritten(const char* text, int stamp, int newline) { AppendWritten(CString(text), stamp, newline); }
void CLockDataDlg::AppendWritten(const CString& text, int stamp, int newline) { Append(m_written, text, stamp, newline); }
void CLockDataDlg::AppendRead(const char* text, int stamp, int newline) { AppendRead(CString(text), stamp, newline); }
void CLockDataDlg::AppendRead(const CString& text, int stamp, int newline) { Append(m_read, text, stamp, newline); }

CString CLockDataDlg::WrittenLog() const
{
    CString text;
    m_written.GetWindowText(text);
    return text;
}

CString CLockDataDlg::ReadLog() const
{
    CString text;
    m_read.GetWindowText(text);
    return text;
}

void CLockDataDlg::Append(CEdit& log, const CString& text, int stamp, int newline)
{
    CString all;
    log.GetWindowText(all);
    all += text;
    if (stamp == 1) {
        LARGE_INTEGER now{};
        QueryPerformanceCounter(&now);
        g_perfNow = now.QuadPart;
        all += " (";
        all += FormatElapsedSeconds(g_perfNow);
        all += ")";
    }
    if (newline == 1)
        all += "\r\n";
    log.SetWindowText(all);
    log.LineScroll(log.GetLineCount());
}
