/*
 * Joins an edit control to the value object that does the converting and range checks. Typing
 * marks the value dirty; losing the focus commits the text, rewrites it and notifies the parent.
 * Reading the value while it is dirty parses the text first, without rewriting it or notifying.
 */
#include "controls/NumEdit.h"
#include "controls/NumEditCommand.h"
#include "model/SessionFlags.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WndMessageMap.h"

BEGIN_MESSAGE_MAP(CNumEdit, CEdit)
    ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
    ON_WM_KILLFOCUS()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CNumEdit::CNumEdit()
{
    m_backgroundBrush.CreateSolidBrush(m_backgroundColor);
}

void CNumEdit::SetType(NumEditType type, const CString& label)
{
    m_value.SetType(type, label);
    UpdateText();
}

void CNumEdit::SetValue(int v)
{
    if (m_value.SetValue(v))
        UpdateText();
}

int CNumEdit::GetValue()
{
    if (m_value.IsDirty())
        ParseTextSilently();
    return m_value.GetValue();
}

void CNumEdit::SetTemperature(int code)
{
    m_value.SetTemperature(code);
    UpdateText();
}

void CNumEdit::EnableColor(BOOL on)
{
    m_colorOn = on;
    Invalidate(TRUE);
    if (CWnd* parent = GetParent()) {
        CRect area;
        GetWindowRect(&area);
        // GetWindowRect gives screen coordinates, but InvalidateRect on the parent needs its
        // client coordinates.
        parent->ScreenToClient(&area);
        parent->InvalidateRect(&area, TRUE);
    }
}

BOOL CNumEdit::UpdateText()
{
    // With no text to show, the window keeps what it has.
    if (const std::optional<CString> text = FormatText())
        SetWindowText(*text);
    return TRUE;
}

// Only typing sets the modify flag: text the program writes clears it.
void CNumEdit::OnUpdate()
{
    if (GetModify())
        m_value.SetDirty(true);
}

void CNumEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    if (m_value.Commit(WindowText())) {
        // The text is rewritten before the command goes out, so the page's handler already finds
        // the canonical form.
        UpdateText();
        SendValueCommand(*this);
    }
}

HBRUSH CNumEdit::CtlColor(CDC* pDC, UINT)
{
    if (!m_colorOn)
        return nullptr;
    // The same colour as the brush, so the background behind the characters matches the rest of
    // the field.
    pDC->SetBkColor(m_backgroundColor);
    return static_cast<HBRUSH>(m_backgroundBrush);
}

std::optional<CString> CNumEdit::FormatText() const
{
    return m_value.Text(g_langChinese != 0);
}

void CNumEdit::ParseTextSilently()
{
    m_value.ReadTypedValue(WindowText());
}

CString CNumEdit::WindowText() const
{
    CString text;
    GetWindowText(text);
    return text;
}
