/*
 * Leaves the decision to PassWordTypedPiece; the field's state plays no part.
 */
#include "controls/PassWordEdit.h"
#include "controls/PassWordEditFilter.h"

std::optional<CString> CPassWordEdit::TypedPiece(UINT ch, const TypingState&) const
{
    return PassWordTypedPiece(ch);
}
