#include "editors/EditorPage.h"

BOOL CreateHiddenPage(CDialog& page, UINT templateId, CWnd* parent, const CRect& rect)
{
    if (!page.Create(templateId, parent))
        return FALSE;
    page.ShowWindow(SW_HIDE);
    page.MoveWindow(&rect);
    return TRUE;
}
