/*
 * Compares plain character codes, so the locale has no influence; code 8 is backspace, needed for
 * deleting.
 */
#include "controls/PassWordEditFilter.h"
#include "controls/FilteredEditText.h"

std::optional<CString> PassWordTypedPiece(UINT ch)
{
    const bool accepted = ch == 8 || (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    return accepted ? std::optional<CString>(CharacterText(ch)) : std::nullopt;
}
