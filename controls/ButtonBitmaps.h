#pragma once
// What the skinned buttons share: the program's hand cursor and the bitmap
// helpers that fit a face to a button.

#include <memory>

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Cursor.h"

// Fills an empty slot with a copy of the program's own hand cursor; the slot
// stays empty when the program has none.
void LoadHandCursor(HCURSOR& slot);
// The cursor a button shows over itself: the hand when it wants it and has
// one, else the arrow.
HCURSOR HandOrArrow(HCURSOR hand, bool wantHand = true);

// A new screen-compatible bitmap of the given size holding the source
// stretched onto it (colour-on-colour stretching, plain copy); null when the
// source holds no picture.
std::unique_ptr<CBitmap> StretchBitmap(CBitmap& source, int width, int height);
int GetBitmapWidth(const CBitmap& bitmap);
int GetBitmapHeight(const CBitmap& bitmap);

// A memory context with a bitmap selected for as long as it lives.
class BitmapDC {
public:
    BitmapDC(CDC* like, CBitmap& bitmap);
    ~BitmapDC();
    BitmapDC(const BitmapDC&) = delete;
    BitmapDC& operator=(const BitmapDC&) = delete;
    CDC* operator->() { return &m_dc; }
    CDC* Get() { return &m_dc; }

private:
    CDC m_dc;
    CBitmap* m_old = nullptr;
};

// Copies the bitmap's top-left width by height pixels to the context's origin.
void BlitBitmap(CDC& target, CBitmap& bitmap, int width, int height);
