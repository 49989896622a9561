#pragma once
// The price field: digits, one decimal point and a leading minus.

#include "controls/FilteredEdit.h"

class CPriceEdit : public CFilteredEdit {
protected:
    std::optional<CString> TypedPiece(UINT ch, const TypingState& state) const override;
};
