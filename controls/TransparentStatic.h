#pragma once
// A text static that draws its text over whatever its parent painted, in a
// colour of its own, laid out by its static style.

#include "platform/ui/Static.h"

class CTransparentStatic : public CStatic {
    DECLARE_DYNAMIC(CTransparentStatic)
public:
    void SetTextColor(COLORREF color);

protected:
    afx_msg void OnPaint();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_textColor = RGB(0, 0, 0);
};

// The DrawText format of a static's style bits.
UINT StaticTextFormat(DWORD style);
