/*
 * Gives a tab control the plain look of a page frame.
 */
#include "editors/PageFrame.h"

namespace {

constexpr COLORREF kFrameBackground = RGB(227, 228, 238);
constexpr DWORD kAllTabLooks = TABLOOK_FLAT | TABLOOK_COLOR | TABLOOK_SELECTION | TABLOOK_GRADIENT | TABLOOK_BACKTABS;

}  // namespace

void SetupPageFrame(CEnTabCtrl& frame)
{
    frame.SetBkColor(kFrameBackground);
    frame.SetDrawLevel(2);
    // Called on the class, not on this frame: the look flags are shared by the tab controls of
    // this class.
    CEnTabCtrl::SetLookFlags(TRUE, kAllTabLooks);
    frame.Invalidate();
    frame.SetItemSize(CSize(-10, -20));
}
