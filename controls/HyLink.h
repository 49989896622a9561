#pragma once
// A static that shows its text as a link: red while the mouse is over it,
// with the program's hand cursor, and a click opens the text with the
// desktop's handler (the shell's "open"). Only web and mail addresses are
// opened.

#include "platform/ui/CFont.h"
#include "platform/ui/Static.h"

// Whether the text is an address a click may open: http, https or mailto.
bool IsOpenableLink(const CString& text);

class CHyLink : public CStatic {
public:
    CHyLink();

    BOOL IsHover() const { return m_hover; }

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnClicked();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF TextColor() const { return m_hover ? m_hoverColor : m_normalColor; }
    void ReleaseOwnCapture();

    CFont m_underlinedFont;
    CFont m_plainFont;
    BOOL m_hover = FALSE;
    COLORREF m_normalColor = RGB(0, 0, 0);
    COLORREF m_hoverColor = RGB(255, 0, 0);
    COLORREF m_backColor = RGB(229, 229, 229);
    HCURSOR m_cursor = nullptr;
};
