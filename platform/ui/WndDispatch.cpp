// CWnd: the way of a message through WindowProc, the message map, reflection
// to the control that sent a notification, and the default processing.

#include "platform/ui/Wnd.h"

#include "platform/ui/DispatchContext.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Notifications.h"
#include "platform/ui/WindowHost.h"

// CWnd's own map has just the all-zero end entry, so a lookup that gets this far goes on to
// CCmdTarget's map.
const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return MessageQueue::Send(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return MessageQueue::Post(m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

// Direct children get the message whether or not they have a CWnd. Going deeper needs one, because
// the recursion is a CWnd method; below a child without it the walk stops.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL) const
{
    WindowHost* host = Host();
    if (!host)
        return;
    for (WindowHost* child : ChildHosts(*host)) {
        const HWND hwnd = child->Handle();
        ::SendMessage(hwnd, message, wParam, lParam);
        if (bDeep)
            if (CWnd* window = FromHandle(hwnd))
                window->SendMessageToDescendants(message, wParam, lParam, bDeep, FALSE);
    }
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // FALSE from OnWndMsg means nobody handled the message, and only then does the class's default
    // run here.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Colour messages are reported as handled in every case, because OnColorMessage has already
    // run the default where no handler answered. Returning FALSE would run it a second time.
    if (IsColorMessage(message)) {
        *pResult = OnColorMessage(message, wParam, lParam);
        return TRUE;
    }
    switch (message) {
    case WM_COMMAND:
        // An unclaimed command returns FALSE and so reaches DefWindowProc; a claimed one answers
        // 1.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // A notification without a record or a sender goes straight to the default. OnNotify
        // relies on this check, as it reads the header without testing it.
        return header && header->hwndFrom && OnNotify(wParam, lParam, pResult);
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
        // As with colours, the default has already run inside the call if no handler took the
        // record, so the message ends here.
        OnOwnerDrawMessage(message, wParam, lParam);
        *pResult = TRUE;
        return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // A scroll bar control sends its handle in lParam and gets the message first. Zero means
        // the window's own scroll bar, which goes to the map below, as does a message the control
        // declines.
        if (lParam && ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, pResult))
            return TRUE;
        break;
    default:
        break;
    }
    const MessageCall call{message, wParam, lParam, 0, nullptr};
    LRESULT result = 0;
    if (!DispatchMapEntry(message, 0, call, result))
        return FALSE;
    *pResult = result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowHost* host = Host();
    return host ? host->ClassProc(message, wParam, lParam) : 0;
}

// Repeats the message now being dispatched with the parameters it arrived with, so changes a
// handler made to its own arguments have no effect. Outside a dispatch there is nothing to repeat
// and the result is 0.
LRESULT CWnd::Default()
{
    const DispatchFrame* frame = CurrentDispatch();
    if (!frame)
        return 0;
    return DefWindowProc(frame->message, frame->wParam, frame->lParam);
}

// The control that sent the command may take it first; otherwise it is routed by id and code
// through OnCmdMsg. An accelerator for command 100 has wParam 0x00010064 and lParam 0: the id is
// 100, and the high word 1 is ignored in favour of CN_COMMAND.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // Menus and accelerators (no control) give plain commands.
    const int code = lParam ? static_cast<short>(HIWORD(wParam)) : CN_COMMAND;
    // Controls put their handle (its low 16 bits, which is all of it) in lParam.
    const HWND control = HandleFromNumber(static_cast<std::uintptr_t>(lParam) & 0xFFFF);
    // No result is collected, since OnWndMsg answers 1 for any handled command.
    if (lParam && ReflectToChild(control, WM_COMMAND, wParam, lParam, nullptr))
        return TRUE;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (ReflectToChild(header->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    NotifyExtra extra{pResult, header};
    // The code fills the low word and WM_NOTIFY the high word. NM_CLICK, -2, becomes 0x004EFFFE,
    // which keeps it apart from a plain command code.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(static_cast<WORD>(header->code), WM_NOTIFY)),
                    &extra, nullptr);
}

// Returns true only if the child has a CWnd, is not this window and handled the message. In the
// other cases *pResult stays untouched, so the parent can go on as if nothing had been tried.
bool CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* control = FromHandle(child);
    if (!control || control == this)
        return false;
    LRESULT result = 0;
    if (!control->OnChildNotify(message, wParam, lParam, &result))
        return false;
    if (pResult)
        *pResult = result;
    return true;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Runs in the control, not the parent: it looks in the control's own map for the message number
// raised by WM_REFLECT_BASE. That offset keeps a reflected message apart from the same message
// sent by the control's own children.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT local = 0;
    // Handlers need somewhere to write even when the caller wants no result.
    LRESULT& result = pResult ? *pResult : local;
    if (IsColorMessage(message)) {
        // A reflected colour handler that answers no brush leaves the request to the parent.
        const MessageCall call{message, wParam, lParam, message - WM_CTLCOLORMSGBOX, nullptr};
        return DispatchMapEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, call, result) && result != 0;
    }
    switch (message) {
    case WM_COMMAND: {
        const MessageCall call{message, wParam, lParam, LOWORD(wParam), nullptr};
        return DispatchMapEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), call, result);
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        NotifyExtra extra{&result, header};
        const MessageCall call{message, wParam, lParam, static_cast<UINT>(header->idFrom), &extra};
        // The code is cut to 16 bits as in OnNotify, so -2 is looked up as 0xFFFE.
        return DispatchMapEntry(WM_REFLECT_BASE + WM_NOTIFY, static_cast<WORD>(header->code), call, result);
    }
    default:
        // The raised number passes the special cases of OnWndMsg and ends at its plain map lookup.
        // This is how owner-draw and scroll messages reach the control.
        return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, &result);
    }
}

// Unlike ReflectToChild, this takes the message from the current dispatch frame, so it works only
// while one is being handled. It does not check for the control being this window; OnCtlColor does
// that itself.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    const DispatchFrame* frame = CurrentDispatch();
    CWnd* control = FromHandle(hWndChild);
    if (!frame || !control)
        return FALSE;
    LRESULT result = 0;
    if (!control->OnChildNotify(frame->message, frame->wParam, frame->lParam, &result))
        return FALSE;
    if (pResult)
        *pResult = result;
    return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MessageQueue::Send(hWnd, message, wParam, lParam);
}
