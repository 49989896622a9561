// CWnd: style bits and the window's stored values.

#include "platform/ui/Wnd.h"

#include <QWidget>

#include "platform/ui/WindowHost.h"

namespace {

// WS_VISIBLE and WS_DISABLED follow the widget; the other bits are stored.
DWORD LiveStyle(const WindowHost& host)
{
    DWORD style = host.style;
    // isHidden, not isVisible: a child that was shown inside a hidden parent still reports
    // WS_VISIBLE.
    if (!host.Widget()->isHidden())
        style |= WS_VISIBLE;
    if (!host.Widget()->isEnabled())
        style |= WS_DISABLED;
    return style;
}

void StoreStyle(WindowHost& host, DWORD style)
{
    const DWORD before = LiveStyle(host);
    // The two live bits are kept out of the stored style. Otherwise LiveStyle would go on
    // reporting them after the widget had changed.
    host.style = style & ~(WS_VISIBLE | WS_DISABLED);
    // The XOR leaves the bits that differ, so the widget is touched only on a real change. If
    // WS_VISIBLE was set and the new style lacks it, the widget is hidden; if both have it,
    // nothing happens.
    if ((before ^ style) & WS_DISABLED)
        host.Widget()->setEnabled(!(style & WS_DISABLED));
    if ((before ^ style) & WS_VISIBLE)
        host.Widget()->setVisible((style & WS_VISIBLE) != 0);
    host.ApplyStyle();
}

}  // namespace

DWORD CWnd::GetStyle() const
{
    WindowHost* host = Host();
    return host ? LiveStyle(*host) : 0;
}

DWORD CWnd::GetExStyle() const
{
    WindowHost* host = Host();
    return host ? host->exStyle : 0;
}

// Returns TRUE only if the style changed, so FALSE means either no window or nothing to do. Adding
// or removing WS_VISIBLE or WS_DISABLED also shows, hides, enables or disables the widget.
BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    WindowHost* host = Host();
    if (!host)
        return FALSE;
    const DWORD before = LiveStyle(*host);
    // Bits are removed before others are added, so a bit in both arguments ends up set: 0x5 with
    // 0x4 removed and 0x6 added gives 0x7.
    const DWORD after = (before & ~dwRemove) | dwAdd;
    if (after == before)
        return FALSE;
    StoreStyle(*host, after);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    WindowHost* host = Host();
    if (!host)
        return FALSE;
    const DWORD after = (host->exStyle & ~dwRemove) | dwAdd;
    if (after == host->exStyle)
        return FALSE;
    host->exStyle = after;
    host->ApplyStyle();
    return TRUE;
}

LONG_PTR GetWindowLong(HWND hWnd, int nIndex)
{
    WindowHost* host = HostFromHandle(hWnd);
    if (!host)
        return 0;
    switch (nIndex) {
    case GWL_STYLE: return static_cast<LONG_PTR>(LiveStyle(*host));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(host->exStyle);
    case GWL_ID: return host->id;
    case GWL_USERDATA: return host->userData;
    default: return 0;
    }
}

LONG_PTR SetWindowLong(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    WindowHost* host = HostFromHandle(hWnd);
    if (!host)
        return 0;
    // Read before the switch overwrites the value. For GWL_STYLE it includes the live visible and
    // disabled bits. A return of 0 can be a true former value as well as a missing window or an
    // unknown index.
    const LONG_PTR previous = GetWindowLong(hWnd, nIndex);
    switch (nIndex) {
    case GWL_STYLE:
        StoreStyle(*host, static_cast<DWORD>(dwNewLong));
        break;
    case GWL_EXSTYLE:
        host->exStyle = static_cast<DWORD>(dwNewLong);
        host->ApplyStyle();
        break;
    case GWL_ID:
        host->id = static_cast<int>(dwNewLong);
        break;
    case GWL_USERDATA:
        host->userData = dwNewLong;
        break;
    default:
        return 0;
    }
    return previous;
}
