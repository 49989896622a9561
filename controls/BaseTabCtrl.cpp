// The tab control's own painting, background and hover cursor.

#include "controls/BaseTabCtrl.h"

#include <algorithm>

#include "controls/ButtonBitmaps.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/SysColors.h"

BEGIN_MESSAGE_MAP(CBaseTabCtrl, CTabCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CBaseTabCtrl::CBaseTabCtrl(int drawLevel)
{
    LoadHandCursor(m_handCursor);
    SetDrawLevel(drawLevel);
}

void CBaseTabCtrl::SetBkColor(COLORREF color)
{
    m_bkColor = color;
    if (m_hWnd)
        Invalidate();
}

int CBaseTabCtrl::SetDrawLevel(int level)
{
    if (level < 0 || level > 2)
        return 0;
    m_drawLevel = level;
    if (m_hWnd) {
        if (level == 0)
            ModifyStyle(TCS_OWNERDRAWFIXED, 0);
        else
            ModifyStyle(0, TCS_OWNERDRAWFIXED);
        Invalidate();
    }
    return 1;
}

COLORREF CBaseTabCtrl::GetTabFillColor(BOOL)
{
    return RGB(255, 0, 0);
}

COLORREF CBaseTabCtrl::GetTabTextColor(BOOL)
{
    return GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CBaseTabCtrl::BackgroundColor() const
{
    return HasBackground() ? m_bkColor : GetSysColor(COLOR_BTNFACE);
}

void CBaseTabCtrl::PreSubclassWindow()
{
    CTabCtrl::PreSubclassWindow();
    if (m_drawLevel != 0)
        ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

CRect CBaseTabCtrl::TabRow() const
{
    CRect row;
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect tab;
        GetItemRect(i, &tab);
        row = i == 0 ? tab : CRect(std::min(row.left, tab.left), std::min(row.top, tab.top),
                                   std::max(row.right, tab.right), std::max(row.bottom, tab.bottom));
    }
    return row;
}

// The strip around the tabs: above them, a thin edge at the left and the rest of the row right of them.
BOOL CBaseTabCtrl::OnEraseBkgnd(CDC* pDC)
{
    Default();
    CRect client;
    GetClientRect(&client);
    const CRect row = TabRow();
    const COLORREF color = BackgroundColor();
    const CRect strips[] = {
        {client.left, client.top, client.right, row.top},
        {client.left, client.top, client.left + 2, row.Height() + 2},
        {client.left + row.Width() + 2, client.top, client.right, row.Height() + 2},
    };
    for (const CRect& strip : strips)
        pDC->FillSolidRect(&strip, color);
    return TRUE;
}

void CBaseTabCtrl::OnPaint()
{
    if (m_drawLevel != 2) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CFont* old = dc.SelectObject(GetFont());
    PaintAll(dc);
    dc.SelectObject(old);
}

void CBaseTabCtrl::PaintAll(CDC& dc)
{
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_TAB;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID());
    item.hwndItem = m_hWnd;
    item.hDC = dc.GetSafeHdc();
    item.itemAction = ODA_DRAWENTIRE;
    CRect page;
    GetClientRect(&page);
    CRect display = page;
    AdjustRect(FALSE, &display);
    page.top = display.top - 2;
    item.rcItem = page;
    DrawPageBorder(&item);
    const int selected = GetCurSel();
    for (int i = GetItemCount() - 1; i >= 0; --i) {
        if (i == selected)
            continue;
        CRect tab;
        GetItemRect(i, &tab);
        tab.bottom -= 2;
        DrawTab(item, i, 0, tab);
    }
    if (selected < 0)
        return;
    CRect tab;
    GetItemRect(selected, &tab);
    tab.InflateRect(0, 2);
    DrawTab(item, selected, ODS_SELECTED, tab);
}

void CBaseTabCtrl::DrawTab(DRAWITEMSTRUCT& item, int index, UINT state, CRect rect)
{
    item.itemID = static_cast<UINT>(index);
    item.itemState = state;
    item.rcItem = rect;
    DrawItem(&item);
    DrawTabBorder(&item);
}

// Over a tab that can be chosen (not the selected one, nor the plain one) the cursor is the hand.
void CBaseTabCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    const int selected = GetCurSel();
    for (int i = GetItemCount() - 1; i >= 0; --i) {
        CRect tab;
        GetItemRect(i, &tab);
        if (tab.PtInRect(point)) {
            m_hover = i != kPlainTab && i != selected;
            return;
        }
        m_hover = 0;
    }
    CTabCtrl::OnMouseMove(nFlags, point);
}

BOOL CBaseTabCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(HandOrArrow(m_handCursor, m_hover != 0));
    m_hover = 0;
    return TRUE;
}
