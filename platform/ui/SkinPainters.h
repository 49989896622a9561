#pragma once
// A few worker threads that draw skin pictures ahead of their first use, so
// that the user-interface thread finds them ready. Only QImage and QPainter
// work runs there.

#include <memory>

class SkinPicture;

// Gives the picture to a worker; it is drawn there unless a thread that
// needs it starts first.
void DrawAhead(std::shared_ptr<SkinPicture> picture);

// Returns when the workers have finished what they were given. The
// application calls it before it ends, while Qt's fonts are still there.
void WaitForSkinPainters();
