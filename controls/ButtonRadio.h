#pragma once
// A radio button or check box of a template that the system still draws,
// on a transparent background in a text colour of the owner's choice, so it
// sits on the skinned dialog backgrounds.

#include "platform/ui/Button.h"

class CButtonRadio : public CButton {
public:
    // Takes effect at the next repaint.
    void SetTextColor(COLORREF color) { m_textColor = color; }
    COLORREF GetTextColor() const { return m_textColor; }

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_textColor = RGB(0, 0, 0);
};
