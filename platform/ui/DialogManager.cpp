// The dialog manager: the keys of a dialog (IsDialogMessage). Tab and
// Shift+Tab move along the tab stops, the arrows within a group (clicking a
// radio button reached so), Enter presses the focused push button or the
// default one, Esc presses Cancel; a control that asks for a key in its
// WM_GETDLGCODE answer gets it instead.

#include "platform/ui/Wnd.h"

#include <QWidget>

#include "platform/ui/ButtonMessages.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowHost.h"

namespace {

// A control reached with Tab shows all its text selected.
void GotoControl(HWND control)
{
    SetFocus(control);
    // The range 0 to -1 means the whole text; controls that do not report DLGC_HASSETSEL keep
    // their selection.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, -1);
}

// Tells the dialog of a click instead of clicking the button. If no control has the id, the
// command is still sent with a null handle, so Esc works in a dialog without a Cancel button. A
// disabled button only beeps.
void PressButton(HWND dialog, int id)
{
    const HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool Shift()
{
    // The top bit of the key state means "down", which makes the value negative.
    return GetKeyState(VK_SHIFT) < 0;
}

// Returns true when the key is used up, even if the focus could not move, and false to let it go
// on to the control. `code` is the focused control's WM_GETDLGCODE answer.
bool HandleKey(WindowHost& dialog, HWND focus, const MSG& msg, UINT code)
{
    WindowHost* control = HostFromHandle(focus);
    switch (msg.wParam) {
    case VK_TAB:
        if (code & (DLGC_WANTTAB | DLGC_WANTMESSAGE))
            return false;
        // With the focus on the dialog itself there is no starting control: Tab then finds the
        // first tab stop and Shift+Tab the last. Null comes back only when there is no stop at
        // all.
        if (WindowHost* next = NextTabStop(dialog, control == &dialog ? nullptr : control, Shift()))
            GotoControl(next->Handle());
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if ((code & (DLGC_WANTARROWS | DLGC_WANTMESSAGE)) || !control || control == &dialog)
            return false;
        // NextInGroup falls back to the control itself and so never returns null.
        WindowHost* next = NextInGroup(*control, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        SetFocus(next->Handle());
        if (SendMessage(next->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
            SendMessage(next->Handle(), BM_CLICK, 0, 0);
        return true;
    }
    case VK_RETURN:
        if (code & DLGC_WANTMESSAGE)
            return false;
        // A focused push button is pressed whether or not it is the default. Otherwise the low
        // word of DM_GETDEFID names the button; the high word holds only the DC_HASDEFID flag.
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            PressButton(dialog.Handle(), GetDlgCtrlID(focus));
        else
            PressButton(dialog.Handle(), LOWORD(SendMessage(dialog.Handle(), DM_GETDEFID, 0, 0)));
        return true;
    case VK_ESCAPE:
        if (code & DLGC_WANTMESSAGE)
            return false;
        PressButton(dialog.Handle(), IDCANCEL);
        return true;
    default:
        return false;
    }
}

}  // namespace

// Handles WM_KEYDOWN only, and only for the dialog or a window inside it; anything else returns
// FALSE and takes its normal course.
BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg)
{
    WindowHost* dialog = HostFromHandle(hDlg);
    if (!dialog || !lpMsg || lpMsg->message != WM_KEYDOWN)
        return FALSE;
    CWnd* window = CWnd::FromHandle(hDlg);
    if (lpMsg->hwnd != hDlg && !(window && window->IsChild(CWnd::FromHandle(lpMsg->hwnd))))
        return FALSE;
    const HWND focus = lpMsg->hwnd;
    // The message itself goes along, so a control can claim one key with DLGC_WANTMESSAGE and
    // leave the others to the dialog.
    const UINT code = static_cast<UINT>(SendMessage(focus, WM_GETDLGCODE, lpMsg->wParam, reinterpret_cast<LPARAM>(lpMsg)));
    return HandleKey(*dialog, focus, *lpMsg, code) ? TRUE : FALSE;
}

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    WindowHost* dialog = HostFromHandle(hDlg);
    if (!dialog)
        return nullptr;
    WindowHost* next = NextTabStop(*dialog, HostFromHandle(hCtl), bPrevious != FALSE);
    return next ? next->Handle() : nullptr;
}

// The dialog handle is not needed, because the group is found through the control's own parent.
HWND GetNextDlgGroupItem(HWND, HWND hCtl, BOOL bPrevious)
{
    WindowHost* control = HostFromHandle(hCtl);
    return control ? NextInGroup(*control, bPrevious != FALSE)->Handle() : nullptr;
}

BOOL CWnd::IsDialogMessage(LPMSG lpMsg)
{
    return ::IsDialogMessage(m_hWnd, lpMsg);
}

BOOL CWnd::PreTranslateInput(LPMSG lpMsg)
{
    // Mouse messages pass this filter too, but IsDialogMessage then returns FALSE for them.
    const bool input = (lpMsg->message >= WM_KEYFIRST && lpMsg->message <= WM_KEYLAST) ||
                       (lpMsg->message >= WM_MOUSEFIRST && lpMsg->message <= WM_MOUSELAST);
    return input ? IsDialogMessage(lpMsg) : FALSE;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}
