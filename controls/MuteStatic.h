#pragma once
// A small text control that shows one of two states, "On" or "OFF" unless
// told otherwise, each with its own background, text colour and text, in
// bold Arial, with the program's pointer cursor over it.

#include "platform/core/CString.h"
#include "platform/ui/Static.h"

class CMuteStatic : public CStatic {
public:
    CMuteStatic();

    void SetState(int state);
    int GetState() const { return m_state; }
    void SetTextColors(COLORREF on, COLORREF off);
    void SetBackColors(COLORREF on, COLORREF off);
    void SetTexts(const CString& on, const CString& off);
    void SetFontSpec(int height, int weight);
    // Both languages show "On" and "OFF"; shown at the next repaint.
    void SetLanguage(int language);

protected:
    void PreSubclassWindow() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void RedrawNow();

    COLORREF m_onBack = RGB(100, 105, 109);
    COLORREF m_offBack = RGB(200, 201, 205);
    COLORREF m_onText = RGB(255, 255, 255);
    COLORREF m_offText = RGB(255, 0, 0);
    CString m_onString = "On";
    CString m_offString = "OFF";
    int m_state = 1;
    int m_fontHeight = 16;
    int m_fontWeight = 900;
    HCURSOR m_cursor = nullptr;
    int m_language = 0;
};
