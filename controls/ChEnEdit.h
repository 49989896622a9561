#pragma once
// A field for names and short texts. It either refuses double-byte (Chinese)
// characters or keeps each on an even byte of the line by putting a blank
// before it, as the device's two-byte name fields need.

#include "controls/FilteredEdit.h"

class CChEnEdit : public CFilteredEdit {
public:
    // 1: double-byte characters are taken and aligned; 0: they are refused.
    void SetAllowDBCS(int allow) { m_allowDoubleByte = allow; }

protected:
    std::optional<CString> TypedPiece(UINT ch, const TypingState& state) const override;

    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    int m_allowDoubleByte = 1;
};
