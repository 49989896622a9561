#pragma once
// A progress bar whose filled part is a colour gradient, optionally with the
// percentage written over it.

#include "platform/ui/Wnd.h"

class CDC;

class CGradientProgressCtrl : public CWnd {
public:
    CGradientProgressCtrl();

    // Position = lower.
    void SetRange(int nLower, int nUpper);
    void SetRange32(int nLower, int nUpper) { SetRange(nLower, nUpper); }
    // A position above the upper bound becomes the upper bound.
    int SetPos(int nPos);
    int GetPos() const { return m_nCurrentPosition; }
    int GetUpper() const { return m_nUpper; }
    int SetStep(int nStep);
    int StepIt();

    void SetStartColor(COLORREF color) { m_clrStart = color; }
    void SetEndColor(COLORREF color) { m_clrEnd = color; }
    void ShowPercent(BOOL bShow) { m_bShowPercent = bShow; }
    void SetBackgroundColor(COLORREF color) { m_clrBkGround = color; }
    COLORREF GetBackgroundColor() const { return m_clrBkGround; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void DrawGradient(CDC* pDC, const CRect& client);
    void DrawPercent(CDC* pDC, const CRect& client);

    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    int m_nCurrentPosition = 0;
    COLORREF m_clrStart;
    COLORREF m_clrEnd;
    COLORREF m_clrBkGround;
    COLORREF m_clrText;
    BOOL m_bShowPercent = FALSE;
};
