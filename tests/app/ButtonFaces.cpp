/*
 * Paints the button, then compares its client area with the loaded bitmap and stops at the first
 * pixel that differs.
 */
#include "tests/app/ButtonFaces.h"

#include "controls/ButtonBitmaps.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/Wnd.h"

bool ShowsFace(CWnd& button, UINT bitmapId)
{
    // Without this, an invalid button would still show its old pixels.
    button.UpdateWindow();
    CBitmap face;
    if (!face.LoadBitmap(bitmapId))
        return false;
    BitmapDC expected(nullptr, face);
    CClientDC shown(&button);
    for (int y = 0; y < GetBitmapHeight(face); ++y)
        for (int x = 0; x < GetBitmapWidth(face); ++x)
            if (shown.GetPixel(x, y) != expected->GetPixel(x, y))
                return false;
    return true;
}
