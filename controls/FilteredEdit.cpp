#include "controls/FilteredEdit.h"
#include "platform/ui/WndMessageMap.h"

BEGIN_MESSAGE_MAP(CFilteredEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_CONTROL_REFLECT_EX(EN_UPDATE, OnTextUpdate)
END_MESSAGE_MAP()

// The typed piece goes in character by character through the edit's own
// handling (a refused character puts in nothing).
void CFilteredEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const CString text = WindowText();
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const TypingState state{text, LineLength(-1), start == 0 && end == text.GetLength()};
    const std::optional<CString> piece = TypedPiece(nChar, state);
    if (!piece)
        return;
    m_typing = true;
    ForEachCharacter(*piece, [&](UINT ch) {
        DefWindowProc(WM_CHAR, ch, MAKELPARAM(static_cast<WORD>(nRepCnt), static_cast<WORD>(nFlags)));
    });
    m_typing = false;
}

void CFilteredEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    m_lastText = WindowText();
}

LRESULT CFilteredEdit::OnSetText(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    m_lastText = WindowText();
    return result;
}

// A user change that was not a typed piece: its inserted text is typed
// again through the rule. The parent sees the notification as well.
BOOL CFilteredEdit::OnTextUpdate()
{
    const CString now = WindowText();
    if (!m_typing && now != m_lastText) {
        const TypedField field = RetypeChange(m_lastText, now, [this](UINT ch, const TypingState& state) {
            return TypedPiece(ch, state);
        });
        if (field.Text() != now) {
            SetWindowText(field.Text());
            const int caret = field.beforeCaret.GetLength();
            SetSel(caret, caret);
            SetModify(TRUE);
        }
    }
    m_lastText = WindowText();
    return FALSE;
}

CString CFilteredEdit::WindowText() const
{
    CString text;
    GetWindowText(text);
    return text;
}
