#pragma once
// Pictures drawn ahead on workers (skin bitmaps, smooth outlines) use Qt's
// fonts and image code: an application's end, and the program's, wait for
// them while those are still there.

void FinishDrawingWork();
