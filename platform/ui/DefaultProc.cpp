// The plain window class's procedure: what the default processing of a
// message does when the control kind adds nothing of its own.

#include <QWidget>
#include <QWindow>

#include "platform/ui/CDC.h"
#include "platform/ui/GdiHandles.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/ControlColors.h"
#include "platform/ui/CursorTarget.h"
#include "platform/ui/WindowFonts.h"
#include "platform/ui/DispatchContext.h"
#include "platform/ui/SynthesizedInput.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

LRESULT CopyTextOut(const CString& text, WPARAM size, LPARAM buffer)
{
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0)
        return 0;
    const size_t length = std::min(static_cast<size_t>(text.GetLength()), static_cast<size_t>(size - 1));
    std::memcpy(out, text.c_str(), length);
    out[length] = '\0';
    return static_cast<LRESULT>(length);
}

// The parent may set the cursor for its children; otherwise the class cursor
// of the window under the mouse is shown.
LRESULT DefaultSetCursor(WindowHost& host, WPARAM wParam, LPARAM lParam)
{
    if (host.IsChildWindow()) {
        const HWND parent = GetParent(host.Handle());
        if (parent && SendMessage(parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
    }
    if (reinterpret_cast<HWND>(wParam) == host.Handle() && host.classCursor &&
        static_cast<short>(LOWORD(static_cast<DWORD>(lParam))) == HTCLIENT)
        ShowCursorOver(*host.Widget(), *host.classCursor);
    return FALSE;
}

LRESULT DefaultSysCommand(WindowHost& host, WPARAM wParam)
{
    CWnd* window = CWnd::FromHandle(host.Handle());
    switch (wParam & 0xFFF0) {
    case SC_CLOSE:
        return SendMessage(host.Handle(), WM_CLOSE, 0, 0);
    case SC_MINIMIZE:
        return window ? window->ShowWindow(SW_MINIMIZE) : 0;
    case SC_MAXIMIZE:
        return window ? window->ShowWindow(SW_SHOWMAXIMIZED) : 0;
    case SC_RESTORE:
        return window ? window->ShowWindow(SW_RESTORE) : 0;
    case SC_MOVE:
        if (QWindow* handle = host.Widget()->window()->windowHandle())
            handle->startSystemMove();
        return 0;
    default:
        return 0;
    }
}

}  // namespace

LRESULT EraseWithBrush(HWND hwnd, WPARAM hdc, HBRUSH brush)
{
    CDC* dc = hdc ? CDC::FromHandle(reinterpret_cast<HDC>(hdc)) : nullptr;
    if (!dc || !brush)
        return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    dc->FillRect(&client, CBrush::FromHandle(brush));
    return 1;
}

void TakeClickFocus(WindowHost& host)
{
    if (host.TakesClickFocus() && host.Widget()->isEnabled() && GetFocus() != host.Handle())
        SetFocus(host.Handle());
}

void WindowHost::SetText(const CString& text)
{
    m_text = text;
    if (!IsChildWindow())
        Widget()->setWindowTitle(QString::fromUtf8(text.c_str()));
}

LRESULT WindowHost::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsColorMessage(message))
        return DefaultControlColors(message, wParam);
    switch (message) {
    case WM_SETTEXT:
        SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return TRUE;
    case WM_GETTEXT:
        return CopyTextOut(Text(), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return Text().GetLength();
    case WM_SETCURSOR:
        return DefaultSetCursor(*this, wParam, lParam);
    case WM_CLOSE:
        if (CWnd* window = CWnd::FromHandle(Handle()))
            window->DestroyWindow();
        return 0;
    case WM_GETDLGCODE:
        return DialogCode();
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_SYSCOMMAND:
        return DefaultSysCommand(*this, wParam);
    case WM_MOUSEWHEEL:
        // Passed on to the parent, as the widget does with a wheel it ignores.
        if (!PassOriginalToWidget(*this, message, wParam, lParam) && IsChildWindow())
            return SendMessage(GetParent(Handle()), message, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        TakeClickFocus(*this);
        break;
    case WM_ERASEBKGND:
        return EraseWithBrush(Handle(), wParam, classBackground);
    case WM_PAINT:
        return 0;
    case WM_SETFONT:
        SetWindowFont(*this, reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(static_cast<HFONT>(fontHandle.get()));
    default:
        break;
    }
    if (!PassOriginalToWidget(*this, message, wParam, lParam))
        PassSynthesizedInput(*this, message, wParam, lParam);
    return 0;
}
