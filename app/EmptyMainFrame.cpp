/*
 * Lets the base class fill in the creation data, then overrides place, size and style.
 */
#include "app/EmptyMainFrame.h"

BOOL CEmptyMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.x = 0;
    cs.y = 0;
    cs.cx = 1260;
    cs.cy = 725;
    cs.style &= ~(WS_MAXIMIZEBOX | WS_THICKFRAME);
    return TRUE;
}
