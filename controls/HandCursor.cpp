// The hand comes from the program's own cursors (resource 213), whatever the
// system offers, so every skinned control points the same way.

#include "controls/ButtonBitmaps.h"

#include "platform/ui/CursorHandles.h"
#include "platform/ui/SkinLibrary.h"

namespace {

constexpr int kHandCursorId = 213;

}  // namespace

void LoadHandCursor(HCURSOR& slot)
{
    if (slot)
        return;
    if (const auto hand = LoadSkinCursor(kHandCursorId))
        slot = CopyCursor(CursorHandle(*hand));
}

HCURSOR HandOrArrow(HCURSOR hand, bool wantHand)
{
    return wantHand && hand ? hand : LoadCursor(nullptr, IDC_ARROW);
}
