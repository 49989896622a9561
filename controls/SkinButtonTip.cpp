#include "controls/SkinButtonTip.h"

#include "platform/ui/CPaintDC.h"
#include "platform/ui/SysColors.h"

namespace {

constexpr int kPadding = 3;
constexpr int kBelowCursor = 20;

}  // namespace

BEGIN_MESSAGE_MAP(SkinButtonTip, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL SkinButtonTip::Create(CWnd* owner)
{
    m_textColor = GetSysColor(COLOR_INFOTEXT);
    m_bkColor = GetSysColor(COLOR_INFOBK);
    return CreateEx(WS_EX_TOPMOST, nullptr, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0,
                    owner ? owner->GetSafeHwnd() : nullptr, nullptr);
}

BOOL SkinButtonTip::AddTool(CWnd* tool, const CString& text)
{
    m_tool = tool ? tool->GetSafeHwnd() : nullptr;
    m_text = text;
    return m_tool != nullptr;
}

void SkinButtonTip::UpdateTipText(const CString& text, CWnd* tool)
{
    if (tool && tool->GetSafeHwnd() == m_tool) {
        m_text = text;
        Invalidate();
    }
}

void SkinButtonTip::Activate(BOOL active)
{
    m_active = active;
    if (!active)
        Hide();
}

void SkinButtonTip::SetTipTextColor(COLORREF color)
{
    m_textColor = color;
    Invalidate();
}

void SkinButtonTip::SetTipBkColor(COLORREF color)
{
    m_bkColor = color;
    Invalidate();
}

// Moving over the tool (re)starts the wait; any press hides the tip.
void SkinButtonTip::RelayEvent(const MSG* message)
{
    if (!m_active || !message || message->hwnd != m_tool || !m_hWnd)
        return;
    if (message->message != WM_MOUSEMOVE) {
        Hide();
        return;
    }
    if (!IsWindowVisible())
        SetTimer(kShowTimer, kShowDelayMs);
}

void SkinButtonTip::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kShowTimer) {
        KillTimer(kShowTimer);
        Show();
        return;
    }
    POINT cursor{};
    if (nIDEvent == kWatchTimer && (!GetCursorPos(&cursor) || ::WindowFromPoint(cursor) != m_tool))
        Hide();
}

void SkinButtonTip::Show()
{
    if (m_text.IsEmpty())
        return;
    CClientDC dc(this);
    dc.SelectObject(GetFont());
    const CSize extent = dc.GetTextExtent(m_text);
    POINT cursor{};
    GetCursorPos(&cursor);
    SetWindowPos(&wndTopMost, cursor.x, cursor.y + kBelowCursor, extent.cx + 2 * kPadding,
                 extent.cy + 2 * kPadding, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetTimer(kWatchTimer, kWatchMs);
}

void SkinButtonTip::Hide()
{
    KillTimer(kShowTimer);
    KillTimer(kWatchTimer);
    if (IsWindowVisible())
        ShowWindow(SW_HIDE);
}

void SkinButtonTip::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_bkColor);
    CFont* old = dc.SelectObject(GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_textColor);
    dc.DrawText(m_text, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(old);
}
