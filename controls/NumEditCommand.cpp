/*
 * Notifies the direct parent and returns only after its handler has run; a control without a
 * parent sends nothing.
 */
#include "controls/NumEditCommand.h"
#include "platform/ui/Wnd.h"

void SendValueCommand(const CWnd& control)
{
    CWnd* parent = control.GetParent();
    if (!parent)
        return;
    const auto id = static_cast<WORD>(control.GetDlgCtrlID());
    const auto handle = static_cast<LPARAM>(HandleNumber(control.GetSafeHwnd()) & 0xFFFF);
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), handle);
}
