#pragma once
// A group-box frame that paints itself: a frame line in two colours with a
// gap for the caption, the caption in its own font and colour, aligned left,
// right or centred. Disabled, it shows the system colours and no caption.

#include "controls/sxlogfont.h"
#include "platform/ui/Button.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"

// Frame styles.
constexpr int SXGB_ETCHED = 11;
constexpr int SXGB_DOUBLE = 12;
constexpr int SXGB_SINGLE = 0x8000;

class CSxGroupBox : public CButton {
public:
    CSxGroupBox();

    // 0 stands for the system colour of that line.
    void SetColors(COLORREF first, COLORREF second, BYTE redraw = TRUE);
    void GetColors(COLORREF& first, COLORREF& second) const;
    // The pen width of the frame lines; 1 after construction.
    void SetLineWidth(int width, BYTE redraw = TRUE);
    int GetLineWidth() const { return m_penWidth; }
    void SetTextColor(COLORREF color, BYTE redraw = TRUE);
    // Null: 8 pt "MS Sans Serif". No redraw.
    void SetFont(const LOGFONT* description);
    using CButton::SetFont;
    void SetText(const CString& caption, BYTE redraw = TRUE);
    // BS_LEFT, BS_RIGHT or BS_CENTER; anything else is taken as BS_LEFT.
    void SetAlignment(DWORD alignment);
    void SetCaptionOffset(int x, int y);
    // SXGB_ETCHED, SXGB_DOUBLE or SXGB_SINGLE; anything else is taken as SXGB_ETCHED.
    void SetFrameStyle(int style);
    // Reads the window again (caption, style, frame) and repaints at once.
    void Refresh();

protected:
    void PreSubclassWindow() override;
    afx_msg void OnPaint();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    struct Gap {
        int start;
        int end;
    };
    void ReadFrame();
    Gap CaptionGap(int width) const;
    void DrawFrame(CDC& dc, const Gap& gap, int y);
    void RepaintNow();

    COLORREF m_first;
    COLORREF m_second;
    COLORREF m_defaultFirst;
    COLORREF m_defaultSecond;
    BYTE m_hideCaption = 0;
    int m_penWidth = 1;
    COLORREF m_textColor = RGB(0, 0, 0);
    CFont m_font;
    CString m_caption;
    DWORD m_alignment = BS_LEFT;
    int m_offsetX = 8;
    int m_offsetY = 0;
    int m_frameStyle = SXGB_ETCHED;
    CRect m_frame;
    CBrush m_fill;
    // No caller turns the fill on; it is kept off.
    int m_fillOn = 0;
};
