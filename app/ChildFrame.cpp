/*
 * Adjusts the child window's style before creation, after the base class has filled it in.
 */
#include "app/ChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style &= ~(WS_SYSMENU | FWS_PREFIXTITLE | WS_BORDER);
    return TRUE;
}
