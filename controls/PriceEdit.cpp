/*
 * Passes the character, the text and the selection state to PriceTypedPiece.
 */
#include "controls/PriceEdit.h"
#include "controls/PriceEditFilter.h"

std::optional<CString> CPriceEdit::TypedPiece(UINT ch, const TypingState& state) const
{
    return PriceTypedPiece(ch, state.text, state.wholeSelected);
}
