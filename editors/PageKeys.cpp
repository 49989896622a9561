/*
 * Filters page messages so that Enter, Escape and clicks move the focus to the page.
 */
#include "editors/PageKeys.h"

#include "platform/ui/VirtualKeys.h"

bool ParkEnterOrEscape(CWnd& page, const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || (msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE))
        return false;
    page.SetFocus();
    return true;
}

bool PageSkipsDialogKeys(CWnd& page, const MSG& msg)
{
    if (msg.message == WM_KEYDOWN) {
        // The result is dropped because every key-down returns true, parked or not.
        ParkEnterOrEscape(page, msg);
        return true;
    }
    if (msg.message == WM_LBUTTONDOWN)
        page.SetFocus();
    return false;
}
