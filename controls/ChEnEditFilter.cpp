/*
 * Decides from its arguments alone and keeps no state between calls.
 */
#include "controls/ChEnEditFilter.h"
#include "controls/FilteredEditText.h"

std::optional<CString> ChEnTypedPiece(UINT ch, BOOL allowDoubleByte, int lineBytes)
{
    if (ch < 0x80)
        return CharacterText(ch);
    if (!allowDoubleByte)
        return std::nullopt;
    // A line of 3 bytes gets the blank and grows to 4 before the character; a line of 4 gets none.
    return lineBytes % 2 != 0 ? " " + CharacterText(ch) : CharacterText(ch);
}
