#include "link/view/LinkDialog.h"

#include "controls/DialogBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WndMessageMap.h"

BEGIN_MESSAGE_MAP(CLinkDialog, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

bool CLinkDialog::ParkEnterOrEscape(const MSG* msg)
{
    if (msg->message != WM_KEYDOWN || (msg->wParam != VK_RETURN && msg->wParam != VK_ESCAPE))
        return false;
    SetFocus();
    return true;
}

HBRUSH CLinkDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_DLG)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}
