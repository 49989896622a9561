/*
 * Hands each typed character to the filter function together with the field's double-byte setting
 * and the byte length of the caret's line.
 */
#include "controls/ChEnEdit.h"
#include "controls/ChEnEditFilter.h"
#include "platform/ui/WndMessageMap.h"

BEGIN_MESSAGE_MAP(CChEnEdit, CFilteredEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

std::optional<CString> CChEnEdit::TypedPiece(UINT ch, const TypingState& state) const
{
    return ChEnTypedPiece(ch, m_allowDoubleByte, state.caretLineBytes);
}

void CChEnEdit::OnKillFocus(CWnd* pNewWnd)
{
    CFilteredEdit::OnKillFocus(pNewWnd);
    // Setting the text again, unchanged, as the field always has.
    if (m_allowDoubleByte)
        SetWindowText(WindowText());
}
