#pragma once
// Where bitmaps by resource id come from: the skins install a provider that
// returns the image of an id (a null image when there is none). Images are
// shared, so loading one at every paint costs no copy.

#include <functional>

#include "platform/core/WinTypes.h"

class QImage;

using BitmapProvider = std::function<QImage(UINT id)>;

// Installs the provider (an empty function removes it); returns the one before.
BitmapProvider SetBitmapProvider(BitmapProvider provider);
