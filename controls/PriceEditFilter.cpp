#include "controls/PriceEditFilter.h"

namespace {

constexpr UINT kBackspace = 8;
constexpr UINT kCode16 = 16;  // let through as the field always has

} // namespace

PriceCharAction PriceActionFor(UINT ch, const CString& text, bool wholeSelected)
{
    if ((ch >= '0' && ch <= '9') || ch == kBackspace || ch == kCode16)
        return PriceCharAction::Accept;
    if (ch == '-')
        return text.IsEmpty() || wholeSelected ? PriceCharAction::Accept : PriceCharAction::Refuse;
    if (ch == '.') {
        if (text.Find('.') >= 0)
            return PriceCharAction::Refuse;
        return text.IsEmpty() ? PriceCharAction::AcceptAfterZero : PriceCharAction::Accept;
    }
    return PriceCharAction::Refuse;
}
