#include "link/view/DisplayDlg.h"

#include "link/view/LinkWindows.h"
#include "link/TransportState.h"
#include "platform/ui/CDC.h"
#include "model/SessionFlags.h"
#include "res/LinkTemplates.h"

BEGIN_MESSAGE_MAP(CDisplayDlg, CDialog)
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kTextBlue = RGB(0, 0, 128);
constexpr COLORREF kTextRed = RGB(255, 0, 0);

}  // namespace

CDisplayDlg::CDisplayDlg(CWnd* pOwner) : CDialog(IDD_TRANSFER_BOX, pOwner) {}

void CDisplayDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1433, m_text);
}

BOOL CDisplayDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_background.CreateSolidBrush(RGB(229, 229, 229));
    m_text.SetTextFont("", 18, kTextBlue, FS_NORMAL | FS_CENTER);
    m_text.SetBkColor(RGB(230, 230, 230));
    m_chinese = "数据正在传输中";
    m_english = "Data transmission";
    m_useProgramDlg = 0;
    return TRUE;
}

UINT_PTR CDisplayDlg::ShowTransfer(int useProgramDlg)
{
    m_useProgramDlg = useProgramDlg;
    SetWindowPos(&CWnd::wndTop, 500, 400, 0, 0, SWP_NOSIZE);
    const CString& text = g_langChinese ? m_chinese : m_english;
    m_text.SetText(text);
    SetWindowText(g_langChinese ? "数据传输" : "Data transmission");
    CWnd* blocked = useProgramDlg ? g_programDlg : m_pParentWnd;
    const HWND next = blocked ? blocked->GetSafeHwnd() : nullptr;
    // A window blocked by an earlier batch is not left disabled.
    if (m_blocked != next)
        ReleaseBlocked();
    m_blocked = next;
    if (m_blocked)
        ::EnableWindow(m_blocked, FALSE);
    ShowWindow(SW_SHOW);
    return SetTimer(IDT_TRANSFER_BLINK, kTransferBlinkMs);
}

void CDisplayDlg::HideTransfer()
{
    KillTimer(IDT_TRANSFER_BLINK);
    ReleaseBlocked();
    m_useProgramDlg = 0;
    ShowWindow(SW_HIDE);
}

void CDisplayDlg::ReleaseBlocked()
{
    if (m_blocked && CWnd::FromHandle(m_blocked))
        ::EnableWindow(m_blocked, TRUE);
    m_blocked = nullptr;
}

BOOL CDisplayDlg::DestroyWindow()
{
    m_background.DeleteObject();
    KillTimer(IDT_TRANSFER_BLINK);
    ReleaseBlocked();
    return CDialog::DestroyWindow();
}

void CDisplayDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == IDT_TRANSFER_BLINK) {
        if (g_transferBusy) {
            m_blink = !m_blink;
            m_text.SetTextColor(m_blink ? kTextBlue : kTextRed);
        } else {
            m_text.SetText(g_langChinese ? "数据传输结束" : "End of data transmission");
            HideTransfer();
        }
    }
    Default();
}

HBRUSH CDisplayDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_DLG)
        return static_cast<HBRUSH>(m_background.GetSafeHandle());
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
