#include "controls/ChEnEditFilter.h"

ChEnCharAction ChEnActionFor(UINT ch, BOOL allowDoubleByte, int lineBytes)
{
    if (ch < 0x80)
        return ChEnCharAction::Accept;
    if (!allowDoubleByte)
        return ChEnCharAction::Refuse;
    return lineBytes % 2 != 0 ? ChEnCharAction::AcceptAfterBlank : ChEnCharAction::Accept;
}
