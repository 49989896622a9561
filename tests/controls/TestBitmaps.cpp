/*
 * Paints a picture pixel by pixel and installs a bitmap provider that answers one id with it and
 * passes other ids to the skins, until the destructor installs the skins' own provider again.
 */
#include "tests/controls/TestBitmaps.h"

#include <QImage>

#include "platform/ui/BitmapProvider.h"
#include "platform/ui/SkinLibrary.h"

TestBitmap::TestBitmap(UINT id, int width, int height, std::function<COLORREF(int x, int y)> pixel)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF color = pixel(x, y);
            image.setPixel(x, y, qRgb(GetRValue(color), GetGValue(color), GetBValue(color)));
        }
    // The lambda keeps its own copy of the picture, because the local image ends with the
    // constructor.
    SetBitmapProvider(
        [id, image](UINT wanted) { return wanted == id ? image : LoadSkinBitmap(static_cast<int>(wanted)); });
}

TestBitmap::~TestBitmap()
{
    InstallSkinBitmaps();
}
