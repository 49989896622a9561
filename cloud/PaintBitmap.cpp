#include "cloud/PaintBitmap.h"

#include "controls/ButtonBitmaps.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CPaintDC.h"

void PaintBitmapAtOrigin(CWnd& window, UINT bitmapId)
{
    CPaintDC dc(&window);
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return;
    BITMAP size{};
    bitmap.GetBitmap(&size);
    BlitBitmap(dc, bitmap, size.bmWidth, size.bmHeight);
}
