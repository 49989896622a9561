#pragma once
// The skinned vertical fader: a channel bitmap with a thumb bitmap moved by
// mouse, keyboard and wheel. Its value is inverted (the top end is the
// maximum), and two table modes step through the frequency table. It tells
// its parent by posted messages (wParam = control id, lParam = raw position)
// and takes the focus when asked to.

#include "model/FilterSlider.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/Static.h"

class CDC;

constexpr UINT WM_SLIDER_MOVING = WM_USER + 9425;    // while dragging, at most once per tick; on focus
constexpr UINT WM_SLIDER_MOVED = WM_USER + 9426;     // on release, on each handled key, on each wheel step
constexpr UINT WM_SLIDER_TAKEFOCUS = WM_USER + 201;  // received: take the focus

constexpr UINT_PTR TIMER_SLIDER_NOTIFY = 5;
constexpr UINT kSliderNotifyMs = 50;

// Table modes.
constexpr int SLIDER_TABLE_NONE = 0;
constexpr int SLIDER_TABLE_WHOLE = 1;  // the whole frequency table
constexpr int SLIDER_TABLE_HIGH = 2;   // from grid index 192 (5000 Hz) upward

class CBitmapSlider : public CStatic, public IFilterSlider {
public:
    CBitmapSlider();
    ~CBitmapSlider() override;

    // Configuration.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    void SetMargins(int nLeft, int nTop, int nRight, int nBottom);
    void SetMarginLeft(int nMargin) { m_nMarginLeft = nMargin; }
    void SetMarginTop(int nMargin) { m_nMarginTop = nMargin; }
    void SetMarginRight(int nMargin) { m_nMarginRight = nMargin; }
    void SetMarginBottom(int nMargin) { m_nMarginBottom = nMargin; }
    // A key colour of 0xFF000000 takes the bitmap's pixel at (keyX, keyY).
    BOOL SetChannelBitmaps(UINT nChannelID, UINT nActiveID = 0, BOOL bTransparent = FALSE,
                           COLORREF clrTransColor = 0xFF000000, int iTransPixelX = 0, int iTransPixelY = 0);
    BOOL SetThumbBitmaps(UINT nThumbID, UINT nActiveID = 0, BOOL bTransparent = FALSE,
                         COLORREF clrTransColor = 0xFF000000, int iTransPixelX = 0, int iTransPixelY = 0);
    void SetValueTable(int nMode) { m_nTableMode = nMode; }
    void SetOwnerData(void* pData) { m_pOwnerData = pData; }
    void* GetOwnerData() const { return m_pOwnerData; }
    // Returns the page size before.
    int SetPageSize(int nSize);
    int GetPageSize() const { return m_nPage; }
    void Enable(BOOL bEnable = TRUE);
    void SetDrawFocusRect(BOOL bDraw = TRUE, BOOL bRedraw = FALSE);

    // Value. The position runs from the minimum (top) to the maximum (bottom);
    // the value is maximum - position.
    void SetPos(int nPos);
    int GetPos() const { return m_nPos; }
    void SetValue(int nValue) override;
    int GetValue() const { return m_nMax - m_nPos; }
    void SetReversePos(int nValue);
    int GetReversePos() const { return m_nMax - m_nPos; }
    void SetTableValue(int nFrequency) override;
    int GetTableValue();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnTakeFocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Geometry of the thumb centre along the track.
    int PositionToPixel(int nPos) const;
    int PixelToPosition(int nPixel) const;
    int ClampPixel(int nPixel) const;
    // A press beside the thumb steps one unit toward the pointer.
    void StepTowardClick(int y);
    void PostToParent(UINT message) const;
    void Repaint();

    // One drawn part, the channel or the thumb: its bitmap and the active
    // one, each with its mask when the part is transparent.
    struct Part {
        CBitmap bitmap;
        CBitmap mask;
        CBitmap activeBitmap;
        CBitmap activeMask;
        BOOL activePresent = FALSE;
        BOOL transparent = FALSE;
        BOOL loaded = FALSE;

        // Id 0 unloads the part; false when a bitmap cannot be loaded (the
        // part is then unloaded).
        BOOL Load(UINT id, UINT activeId, BOOL bTransparent, COLORREF clrTransColor, int iTransPixelX,
                  int iTransPixelY);
        void Free();
        CSize Size() const;
    };

    static void BuildMask(CBitmap* pBitmap, CBitmap* pMask, COLORREF clrTransColor, int iTransPixelX,
                          int iTransPixelY);
    static void DrawMasked(CDC* pDC, int x, int y, int w, int h, CBitmap* pBitmap, CBitmap* pMask, int xSrc,
                           int ySrc);
    // Masked when the part is transparent, else copied; the active bitmap when asked for.
    static void DrawPart(CDC* pDC, int x, int y, int w, int h, Part& part, BOOL bActive, int xSrc, int ySrc);
    void DrawChannel(CDC* pDC, int nPixel);
    void DrawThumb(CDC* pDC, int nPixel);
    void SaveThumbBackground(CDC* pDC, int x, int y);
    void RestoreThumbBackground(CDC* pDC);
    void FreeThumbBackground();

    void* m_pOwnerData = nullptr;
    int m_nTableMode = SLIDER_TABLE_NONE;
    int m_nMax = 100;
    int m_nMin = 0;
    int m_nPos = 0;
    int m_nPage = 20;
    CRect m_rect;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nThumbWidth = 0;
    int m_nThumbHeight = 0;
    int m_nMarginLeft = 0;
    int m_nMarginRight = 0;
    int m_nMarginTop = 0;
    int m_nMarginBottom = 0;
    int m_nThumbBgX = -1;
    int m_nThumbBgY = -1;
    int m_nMouseOffset = 0;
    BOOL m_bMoved = FALSE;
    BOOL m_bLButtonDown = FALSE;  // dragging
    BOOL m_bFocus = FALSE;
    BOOL m_bFocusRect = FALSE;  // a focus rectangle counts as drawn
    BOOL m_bDrawFocusRect = TRUE;
    BOOL m_bEnable = TRUE;
    Part m_channel;
    Part m_thumb;
    CBitmap m_bmThumbBg;  // what the thumb covers, for a see-through channel
};
