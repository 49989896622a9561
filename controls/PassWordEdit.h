#pragma once
// The device lock password field: ASCII letters, digits and backspace only.

#include "controls/FilteredEdit.h"

class CPassWordEdit : public CFilteredEdit {
protected:
    std::optional<CString> TypedPiece(UINT ch, const TypingState& state) const override;
};
