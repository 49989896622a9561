/*
 * Measures, stretches and copies bitmaps through short-lived memory contexts, each of which holds
 * its bitmap selected from construction to destruction.
 */
#include "controls/ButtonBitmaps.h"

namespace {

BITMAP Describe(const CBitmap& bitmap)
{
    BITMAP description{};
    // Without a handle the description stays zeroed, so an empty bitmap measures 0 by 0.
    if (bitmap.GetSafeHandle())
        bitmap.GetBitmap(&description);
    return description;
}

}  // namespace

BitmapDC::BitmapDC(CDC* like, CBitmap& bitmap)
{
    m_dc.CreateCompatibleDC(like);
    m_old = m_dc.SelectObject(&bitmap);
}

BitmapDC::~BitmapDC()
{
    // A bitmap can be selected into only one context at a time, so putting the old one back frees
    // it for the next.
    m_dc.SelectObject(m_old);
}

void BlitBitmap(CDC& target, CBitmap& bitmap, int width, int height)
{
    BitmapDC source(&target, bitmap);
    target.BitBlt(0, 0, width, height, source.Get(), 0, 0, SRCCOPY);
}

std::unique_ptr<CBitmap> StretchBitmap(CBitmap& source, int width, int height)
{
    const BITMAP from = Describe(source);
    if (from.bmWidth <= 0 || from.bmHeight <= 0 || width <= 0 || height <= 0)
        return nullptr;
    auto stretched = std::make_unique<CBitmap>();
    stretched->CreateCompatibleBitmap(nullptr, width, height);
    {
        // The block ends both contexts before the return, so the caller gets a bitmap that is
        // selected nowhere.
        BitmapDC sourceDC(nullptr, source);
        BitmapDC targetDC(nullptr, *stretched);
        targetDC->SetStretchBltMode(COLORONCOLOR);
        targetDC->StretchBlt(0, 0, width, height, sourceDC.Get(), 0, 0, from.bmWidth, from.bmHeight, SRCCOPY);
    }
    return stretched;
}

int GetBitmapWidth(const CBitmap& bitmap) { return Describe(bitmap).bmWidth; }

int GetBitmapHeight(const CBitmap& bitmap) { return Describe(bitmap).bmHeight; }
