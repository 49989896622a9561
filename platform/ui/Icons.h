#pragma once
// Icon handles: each stands for one picture (internal to the window layer).

#include <QImage>

#include "platform/ui/UiTypes.h"

// The handle of a picture; the same picture gets the same handle. Null for a null image.
HICON IconHandle(const QImage& picture);
// The picture of a handle (a null image for null or unknown handles).
QImage IconImage(HICON icon);
