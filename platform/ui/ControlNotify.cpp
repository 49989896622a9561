#include "platform/ui/ControlNotify.h"

#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

void NotifyParent(const WindowHost& control, WORD code)
{
    const HWND parent = GetParent(control.Handle());
    if (parent)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.id), code),
                    reinterpret_cast<LPARAM>(control.Handle()));
}

LRESULT NotifyParent(const WindowHost& control, NMHDR& header, UINT code)
{
    header.hwndFrom = control.Handle();
    header.idFrom = static_cast<UINT_PTR>(control.id);
    header.code = code;
    const HWND parent = GetParent(control.Handle());
    return parent ? SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(control.id), reinterpret_cast<LPARAM>(&header))
                  : 0;
}
