#pragma once
// An owner-drawn button painted from up to five skin bitmaps (normal, down,
// over, disabled, focus), optionally shaped by a mask bitmap (white is
// outside), with its caption centred over the face, an optional tooltip, the
// push, check-box or radio behaviour of its template type, and a repeat
// message to its parent while held. Without skins it shows the button-face
// colour with its caption, red while the mouse is over it or it is pressed.

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CRgn.h"

class CDC;
class CToolTipCtrl;

constexpr UINT WM_SKINBUTTON_REPEAT = WM_USER + 300;   // wParam control id, lParam the repeat value
constexpr UINT WM_SKINBUTTON_UNCHECK = WM_USER + 16;   // to the others of a radio group
constexpr UINT_PTR TIMER_SKINBUTTON_REPEAT = 6;
constexpr UINT kSkinButtonRepeatMs = 200;

// Draw modes of the skins.
constexpr short SKIN_DRAW_NORMAL = 0;  // at its own size
constexpr short SKIN_DRAW_STRETCH = 1;
constexpr short SKIN_DRAW_TILE = 2;

class CxSkinButton : public CButton {
public:
    CxSkinButton();
    ~CxSkinButton() override;

    // Bitmap ids, 0 for none; a disabled id of 0 takes the normal skin.
    void SetSkin(UINT normal, UINT down, UINT over, UINT disabled, UINT focus, UINT mask, short drawMode,
                 short edge, short focusMargin);
    // Returns the colour before.
    COLORREF SetTextColor(COLORREF color);
    void SetToolTipText(const CString& text);
    void SetToolTipColor(COLORREF text, COLORREF background);
    void RelayEvent(UINT message, WPARAM wParam, LPARAM lParam);
    void EnableRepeat(int repeatValue);
    void ResetState();
    LRESULT ReleaseMouse();

    // The region of the pixels that differ from the transparent colour
    // (rows of one-pixel runs joined); false when nothing could be built.
    static BOOL CreateRgnFromBitmap(CBitmap& bitmap, COLORREF transparent, CRgn& region);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUncheck(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    enum Kind { Push = 0, CheckBox = 2, Radio = 4 };
    void FreeSkins();
    void ApplyMask(UINT maskId);
    // Keeps the pushed look equal to whether the cursor is over the button
    // while it is held; true when it had to change (a new paint follows).
    bool FollowPushedState(const CPoint& cursor);
    bool IsOver(const CPoint& point) const;
    bool HoldsCapture() const;
    void DrawFace(CDC& dc, CBitmap* skin, const CRect& rect);
    void DrawBitmap(CDC& dc, CBitmap& skin, const CRect& rect, short mode);
    void FillWithBitmap(CDC& dc, CBitmap& skin, const CRect& rect);
    void DrawCaption(CDC& dc, const CString& caption, CRect text, COLORREF color);
    void DrawDisabled(CDC& dc, const CString& caption, const CRect& item, CRect text);
    CBitmap* ChooseSkin(UINT itemState);
    static CBitmap* Loaded(CBitmap& bitmap);

    HCURSOR m_handCursor = nullptr;
    bool m_checked = false;
    int m_kind = Push;
    bool m_hover = false;
    bool m_down = false;
    std::unique_ptr<CToolTipCtrl> m_tooltip;
    CBitmap m_normal;
    CBitmap m_downSkin;
    CBitmap m_disabled;
    CBitmap m_mask;
    CBitmap m_over;
    CBitmap m_focus;
    short m_focusMargin = 0;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_hotTextColor = RGB(255, 0, 0);
    CRgn m_region;
    // Unskinned buttons draw a flat face, as the start view's button does.
    int m_edge = 0;
    short m_drawMode = SKIN_DRAW_STRETCH;
    CFont m_font;
    bool m_repeat = false;
    int m_repeatValue = 0;
};
