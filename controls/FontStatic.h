#pragma once
// A static that paints its own text in Arial of a chosen height and colour,
// left, right or centred on one vertically centred line, over the parent's
// background or a solid colour.

#include "platform/core/CString.h"
#include "platform/ui/Static.h"

// Style flags of SetTextFont / SetStyleFlags.
constexpr int FS_NORMAL = 0x01;  // not bold (the drawing is never bold)
// Kept, not drawn.
constexpr int FS_ITALIC = 0x02;
constexpr int FS_UNDERLINED = 0x04;
constexpr int FS_STRIKETHROUGH = 0x08;
constexpr int FS_ANTIALIAS = 0x10;
// Alignment, in this order of precedence.
constexpr int FS_CENTER = 0x20;
constexpr int FS_LEFT = 0x40;
constexpr int FS_RIGHT = 0x80;

class CFontStatic : public CStatic {
public:
    CFontStatic() = default;

    // The name is kept; the drawing always uses Arial.
    void SetTextFont(const CString& name, int height, COLORREF color, int flags);
    void SetStyleFlags(int flags);
    void SetBkColor(COLORREF color);
    void SetTextColor(COLORREF color);
    void SetText(const CString& text);
    void SetFontSize(int height);
    void SetLeftAlign(int flag) { m_bLeft = flag; }
    BOOL SetRightAlign(BOOL flag);
    // Invalidates the parent under the control, so that the parent's
    // background shows again where the text was.
    void RedrawParentArea();
    // The text of SetValueText is v - c followed by the unit.
    void SetUnit(int a, int b, int c, const CString& unit);
    void SetValueText(int value);

protected:
    void PreSubclassWindow() override;
    afx_msg void OnPaint();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void InvalidateParent(int widen);

    BYTE m_bBold = 1;
    BYTE m_bItalic = 0;
    BYTE m_bUnderlined = 0;
    BYTE m_bStrikethrough = 0;
    BYTE m_bAntialias = 0;
    BYTE m_bFillBk = 0;
    int m_bCenter = 1;
    int m_bLeft = 0;
    BYTE m_bRight = 0;
    CString m_strFont = "Arial";
    COLORREF m_crText = 0;
    COLORREF m_crBk = 0;
    int m_nFontHeight = 14;
    int m_nUnitA = 0;
    int m_nUnitB = 0;
    int m_nUnitC = 0;
    CString m_strUnit;
    DWORD m_dwStyleBefore = 0;
};
