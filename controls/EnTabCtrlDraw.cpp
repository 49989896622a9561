// The strip's tabs and borders.

#include <algorithm>

#include "controls/EnTabCtrl.h"
#include "controls/TabDrawing.h"
#include "platform/ui/CDC.h"
#include "platform/ui/SysColors.h"

namespace {

constexpr int kTabTextMax = 99;

// One channel of a band e rows down a gradient of height h.
int Blend(int from, int to, int e, int h)
{
    return from + e * (to - from) / h;
}

void Fill(CDC& dc, int left, int top, int right, int bottom, COLORREF color)
{
    const CRect rect(left, top, right, bottom);
    dc.FillSolidRect(&rect, color);
}

}  // namespace

void CEnTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    const BOOL selected = index == GetCurSel();
    m_lastTab = index;
    CRect rect(lpDrawItemStruct->rcItem);
    rect.bottom += selected ? -1 : 2;
    FillTab(dc, rect, GetTabFillColor(selected), selected);
    rect.left += 3;
    rect.top += selected ? 4 : 3;
    dc.SetBkMode(TRANSPARENT);
    DrawLabel(dc, index, rect, selected);
}

// A gradient in two-pixel bands from the fill colour down towards a darker end.
void CEnTabCtrl::FillTab(CDC& dc, const CRect& rect, COLORREF fill, BOOL selected)
{
    const int height = rect.Height();
    if (!HasTabLook(TABLOOK_GRADIENT) || dc.GetDeviceCaps(BITSPIXEL) < 16 || height <= 0) {
        dc.FillSolidRect(&rect, fill);
        return;
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF base = HasTabLook(TABLOOK_COLOR) && HasBackground() ? BackgroundColor() : face;
    const COLORREF end = selected ? face : DarkenColor(base, 0.7f);
    for (int e = 0; e < height; e += 2) {
        const COLORREF band = RGB(Blend(GetRValue(fill), GetRValue(end), e, height),
                                  Blend(GetGValue(fill), GetGValue(end), e, height),
                                  Blend(GetBValue(fill), GetBValue(end), e, height));
        Fill(dc, rect.left, rect.top + e, rect.right, std::min(rect.top + e + 2, rect.bottom), band);
    }
}

void CEnTabCtrl::DrawLabel(CDC& dc, int index, CRect rect, BOOL selected)
{
    char text[kTabTextMax + 1] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = kTabTextMax;
    GetItem(index, &item);
    // The program's strips carry no pictures (the tab control has no image
    // list), so the label starts at the tab's left inset.
    rect.right -= 3;
    CString label(text);
    CFont* old = dc.SelectObject(&m_tabFont);
    FitTabText(label, dc, rect.Width());
    dc.SetTextColor(GetTabTextColor(selected));
    dc.DrawText(label, &rect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(old);
}

// Light edges at the left and top, a dark one at the right; the plain tab
// has none, and the first tabs of the two rows and the last one differ.
void CEnTabCtrl::DrawTabBorder(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!HasTabLook(TABLOOK_FLAT))
        return;
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const BOOL selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const COLORREF tab = GetTabFillColor(selected);
    const COLORREF light = LightenColor(tab, 1.5f);
    const COLORREF dark = DarkenColor(tab, 0.75f);
    const CRect& r = lpDrawItemStruct->rcItem;
    const int l = r.left;
    const int t = r.top;
    const int right = r.right;
    if (!selected && !HasTabLook(TABLOOK_BACKTABS)) {
        Fill(dc, l - 6, t, l, r.bottom, dark);
        Fill(dc, right - 1, t, right, r.bottom, dark);
        return;
    }
    const int b = r.bottom + (selected ? -1 : 1);
    switch (lpDrawItemStruct->itemID) {
    case kPlainTab: break;
    case 0:
    case 4:
        Fill(dc, l, t, l + 4, b, dark);
        Fill(dc, l, t, right, t + 1, dark);
        Fill(dc, right - 3, t, right, b, dark);
        break;
    case 9:
        Fill(dc, l, t, l + 3, b, light);
        Fill(dc, l, t, right, t + 1, light);
        break;
    default:
        Fill(dc, l, t, l + 4, b, light);
        Fill(dc, l, t, right, t + 1, light);
        Fill(dc, right - 4, t, right, b, dark);
        break;
    }
}

void CEnTabCtrl::DrawPageBorder(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    const COLORREF tab = GetTabFillColor(FALSE);
    dc.Draw3dRect(&lpDrawItemStruct->rcItem, LightenColor(tab, 1.5f), DarkenColor(tab, 0.75f));
}
