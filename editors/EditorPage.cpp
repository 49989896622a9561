#include "editors/EditorPage.h"

BOOL CreateHiddenPage(CDialog& page, UINT templateId, CWnd* parent, const CRect& rect)
{
    if (!page.Create(templateId, parent))
        return FALSE;
    page.ShowWindow(SW_HIDE);
    page.MoveWindow(&rect);
    return TRUE;
}

void PutGroupBehind(CWnd& group)
{
    group.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
