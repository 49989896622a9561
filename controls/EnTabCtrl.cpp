// The strip's look flags and colours.

#include "controls/EnTabCtrl.h"

#include "controls/TabDrawing.h"
#include "platform/ui/SysColors.h"

DWORD g_tabLookFlags = 0;

namespace {

constexpr COLORREF kStripColor = RGB(227, 228, 238);
constexpr COLORREF kBackTabColor = RGB(127, 168, 222);

}  // namespace

CEnTabCtrl::CEnTabCtrl() : CBaseTabCtrl(0)
{
    m_tabFont.CreateFont(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         DEFAULT_QUALITY, FF_SWISS, "Microsoft Verdana");
}

void CEnTabCtrl::SetLookFlags(BOOL enable, DWORD flags)
{
    g_tabLookFlags = enable ? flags : 0;
}

void CEnTabCtrl::PreSubclassWindow()
{
    CBaseTabCtrl::PreSubclassWindow();
    // The style is decided once, when the strip is bound, so the look flags must be set before
    // that. With no flags the system draws the tabs.
    if (g_tabLookFlags)
        ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

COLORREF CEnTabCtrl::GetTabFillColor(BOOL selected)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    if (selected)
        return !HasTabLook(TABLOOK_SELECTION) ? face
               : HasTabLook(TABLOOK_COLOR)    ? LightenColor(RGB(0, 0, 0), 1.9f)
                                       : LightenColor(face, 1.4f);
    // Only the flat look without back tabs skips this branch and takes the strip's background
    // colour.
    if (HasTabLook(TABLOOK_BACKTABS) || !HasTabLook(TABLOOK_FLAT)) {
        if (!HasTabLook(TABLOOK_COLOR))
            return DarkenColor(face, 0.9f);
        // The tab is not a parameter: DrawItem stores it in m_lastTab before asking for the fill.
        // The border painters, which do not store theirs, get the colour for the tab painted last.
        return m_lastTab == kPlainTab ? kStripColor : DarkenColor(kBackTabColor, 0.9f);
    }
    return BackgroundColor();
}

COLORREF CEnTabCtrl::GetTabTextColor(BOOL selected)
{
    return DarkenColor(selected ? RGB(255, 0, 0) : RGB(255, 255, 255), 0.9f);
}
