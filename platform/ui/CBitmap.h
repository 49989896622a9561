#pragma once
// Bitmaps: 32-bit colour images and one-bit masks (kept as black and white),
// made empty, from bits, compatible with a context, or loaded by resource id.

#include "platform/ui/CGdiObject.h"

class CDC;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;
    // The bitmap of a resource id; false when there is none.
    BOOL LoadBitmap(UINT id);
    // One bit per pixel (rows padded to 16 bits, set bits white) or 32 bits per
    // pixel (blue, green, red, unused); bits may be null for a black bitmap.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // A colour bitmap for drawing on, whatever the context has selected.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* description) const;
    operator HBITMAP() const;
    static CBitmap* FromHandle(HBITMAP bitmap);
};
