#pragma once
// The skin button's tooltip: a small pop-up with the tool's text that shows
// when the mouse rests over the tool and hides on a press or when the mouse
// has gone. It is fed the tool's mouse messages (RelayEvent), as a tooltip
// control is.

#include "platform/core/CString.h"
#include "platform/ui/Wnd.h"

class SkinButtonTip : public CWnd {
public:
    // A hidden pop-up owned by the tool's window.
    BOOL Create(CWnd* owner);
    BOOL AddTool(CWnd* tool, const CString& text);
    void UpdateTipText(const CString& text, CWnd* tool);
    void Activate(BOOL active);
    void SetTipTextColor(COLORREF color);
    void SetTipBkColor(COLORREF color);
    void RelayEvent(const MSG* message);
    const CString& Text() const { return m_text; }

    static constexpr UINT_PTR kShowTimer = 1;
    static constexpr UINT_PTR kWatchTimer = 2;
    static constexpr UINT kShowDelayMs = 500;
    static constexpr UINT kWatchMs = 100;

protected:
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void Show();
    void Hide();

    HWND m_tool = nullptr;
    CString m_text;
    COLORREF m_textColor;
    COLORREF m_bkColor;
    BOOL m_active = FALSE;
};
