#pragma once
// Pictures drawn ahead on workers (skin bitmaps, smooth outlines) use Qt's
// fonts and image code: an application's end, and the program's, wait for
// them while those are still there.

void FinishDrawingWork();

// Also waits at the program's exit, for programs that end without an
// application's end (tests): called once the window system is up.
void FinishDrawingWorkAtExit();
