#pragma once
// Where bitmaps by resource id come from: the skins install a provider that
// returns the image of an id (a null image when there is none). Images are
// shared, so loading one at every paint costs no copy.

#include <functional>

#include <QImage>
#include <QSize>

#include "platform/core/WinTypes.h"

using BitmapProvider = std::function<QImage(UINT id)>;

// A provider may also keep the drawing of a bitmap off the loading thread
// (many are loaded during a window's set-up, before anything is shown): the
// size of the id at once (empty when there is none), and what gives the
// picture as it would have been drawn now, called when its pixels are first
// needed (the provider may have it drawn on another thread meanwhile).
struct DeferredBitmap {
    QSize size;
    std::function<QImage()> draw;
};
using BitmapDeferral = std::function<DeferredBitmap(UINT id)>;

// Installs the provider (an empty function removes it) with its deferral,
// if any; returns the provider before.
BitmapProvider SetBitmapProvider(BitmapProvider provider, BitmapDeferral deferral = {});
