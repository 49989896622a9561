/*
 * Chooses the text to insert from the character and the field's state; whatever no test accepts is
 * refused.
 */
#include "controls/PriceEditFilter.h"
#include "controls/FilteredEditText.h"

namespace {

constexpr UINT kBackspace = 8;
constexpr UINT kCode16 = 16;  // let through as the field always has

} // namespace

std::optional<CString> PriceTypedPiece(UINT ch, const CString& text, bool wholeSelected)
{
    if ((ch >= '0' && ch <= '9') || ch == kBackspace || ch == kCode16)
        return CharacterText(ch);
    // The caret position is not known here, so a minus needs an empty or wholly selected field.
    if (ch == '-' && (text.IsEmpty() || wholeSelected))
        return CharacterText(ch);
    if (ch == '.' && text.Find('.') < 0)
        return text.IsEmpty() ? CString("0.") : CString(".");
    return std::nullopt;
}
