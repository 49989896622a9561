// The main view's keys: Enter and Esc commit a field and trigger nothing, Tab
// steps from the crossover into the tab area, a click commits a field first.

#include "app/RT6600View.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WndMessageMap.h"

namespace {

constexpr int kLowPassSlope = 5513;

bool IsKey(const MSG* msg, WPARAM key) { return msg->message == WM_KEYDOWN && msg->wParam == key; }

}  // namespace

BOOL CRT6600View::PreTranslateMessage(MSG* pMsg)
{
    // Taking the focus makes a focused numeric field commit what was typed.
    if (IsKey(pMsg, VK_RETURN) || IsKey(pMsg, VK_ESCAPE)) {
        SetFocus();
        return FALSE;
    }
    if (IsKey(pMsg, VK_TAB) && GetFocus() == GetDlgItem(kLowPassSlope)) {
        m_tab.SetFocus();
        return FALSE;
    }
    if (pMsg->message == WM_LBUTTONDOWN)
        SetFocus();
    return CFormView::PreTranslateMessage(pMsg);
}

void CRT6600View::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
    const int selection = m_tab.GetCurSel();
    if (selection == 3)
        m_tab.SetCurSel(m_currentOutput);
    else
        SelectOutputForMode(selection);
    *pResult = 0;
}
