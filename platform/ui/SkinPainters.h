#pragma once
// A worker thread that draws skin pictures ahead of their first use, so
// that the user-interface thread finds them ready. Only QImage and QPainter
// work runs there.

#include <memory>

#include "platform/ui/SkinPicture.h"

// Gives the picture to the worker; it is drawn there unless a thread that
// needs it starts first.
void DrawAhead(std::shared_ptr<SkinPicture> picture);

// Returns when the worker has finished what it was given. The
// application calls it before it ends, while Qt's fonts are still there.
void WaitForSkinPainters();
