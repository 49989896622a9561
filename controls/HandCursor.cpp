// The hand comes from the program's own cursors (resource 213), whatever the
// system offers, so every skinned control points the same way.

#include "controls/ButtonBitmaps.h"

#include "platform/ui/Cursor.h"

namespace {

constexpr int kHandCursorId = 213;

}  // namespace

void LoadHandCursor(HCURSOR& slot)
{
    if (slot)
        return;
    if (const HCURSOR hand = LoadCursor(nullptr, MAKEINTRESOURCE(kHandCursorId)))
        slot = CopyCursor(hand);
}

HCURSOR HandOrArrow(HCURSOR hand, bool wantHand)
{
    return wantHand && hand ? hand : LoadCursor(nullptr, IDC_ARROW);
}
