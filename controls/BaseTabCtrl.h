#pragma once
// A tab control that takes over its painting and the hover cursor. At draw
// level 0 the system draws everything, at 1 the tabs are owner-drawn, at 2
// the control draws itself: the page border, then every tab but the
// selected one from the last to the first, then the selected one raised.
// Subclasses supply the drawing operations and the colours.

#include "platform/ui/DcConstants.h"
#include "platform/ui/TabCtrl.h"

// Tab 3 of the program's strips is a plain one: the mouse never picks it
// and it keeps the strip's colour.
constexpr int kPlainTab = 3;

class CBaseTabCtrl : public CTabCtrl {
public:
    explicit CBaseTabCtrl(int drawLevel);

    // -1 stands for the system button-face colour.
    void SetBkColor(COLORREF color);
    // 0, 1 or 2; anything else is refused (returns 0) and changes nothing.
    int SetDrawLevel(int level);

    // One tab, from the system at level 1 and from the control at level 2.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override = 0;
    virtual void DrawPageBorder(LPDRAWITEMSTRUCT lpDrawItemStruct) = 0;
    virtual void DrawTabBorder(LPDRAWITEMSTRUCT lpDrawItemStruct) = 0;
    virtual COLORREF GetTabFillColor(BOOL selected);
    virtual COLORREF GetTabTextColor(BOOL selected);

protected:
    void PreSubclassWindow() override;
    // The strip colour: the background colour or the system's.
    COLORREF BackgroundColor() const;
    bool HasBackground() const { return m_bkColor != CLR_INVALID; }

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void PaintAll(CDC& dc);
    void DrawTab(DRAWITEMSTRUCT& item, int index, UINT state, CRect rect);
    CRect TabRow() const;

    COLORREF m_bkColor = CLR_INVALID;
    int m_drawLevel = 0;
    HCURSOR m_handCursor = nullptr;
    int m_hover = 0;
};
