#pragma once
// The base of the fields that filter what the user may type in. Each says,
// by its character rule, what typing one character puts in; text that
// arrives otherwise (pasted, dropped) is taken through the same rule, so no
// way around the filter is left.

#include "controls/FilteredEditText.h"
#include "platform/ui/Edit.h"

class CFilteredEdit : public CEdit {
protected:
    // What typing ch into the field puts in at the caret; none when refused.
    virtual std::optional<CString> TypedPiece(UINT ch, const TypingState& state) const = 0;

    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnTextUpdate();
    DECLARE_MESSAGE_MAP()

    CString WindowText() const;

private:
    CString m_lastText;     // the text as typing or the program last left it
    bool m_typing = false;  // the characters of a typed piece are going in
};
