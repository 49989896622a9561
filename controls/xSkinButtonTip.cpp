// The skin button's tooltip, made on first use.

#include "controls/xSkinButton.h"

#include "platform/ui/ToolTipCtrl.h"

void CxSkinButton::SetToolTipText(const CString& text)
{
    // Only the first text creates the control; later ones replace the text of the same tool.
    if (m_tooltip) {
        m_tooltip->UpdateTipText(text, this);
        return;
    }
    m_tooltip = std::make_unique<CToolTipCtrl>();
    m_tooltip->Create(this);
    m_tooltip->AddTool(this, text);
    m_tooltip->Activate(TRUE);
}

void CxSkinButton::SetToolTipColor(COLORREF text, COLORREF background)
{
    // Colours given before the first SetToolTipText are dropped, so the text has to come first.
    if (!m_tooltip)
        return;
    m_tooltip->SetTipTextColor(text);
    m_tooltip->SetTipBkColor(background);
}

void CxSkinButton::RelayEvent(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_tooltip)
        return;
    // The macros keep the sign, so a drag one pixel left of the button gives x = -1, not 65535.
    MSG record{m_hWnd, message, wParam, lParam, 0, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}};
    m_tooltip->RelayEvent(&record);
}
