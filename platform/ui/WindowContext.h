#pragma once
// Device contexts on windows for the layer's own use: the messages that
// carry a context (erasing, colours, owner drawing) open one on the window
// and close it when the handler has run (internal to the window layer).

#include "platform/ui/GdiTypes.h"

class CWnd;

enum class WindowContextKind {
    Paint,   // clipped to the area WM_PAINT is painting (nothing outside WM_PAINT)
    Client,  // the whole client area; shown on the screen when closed
};

// A context owned by nobody; null without a window.
HDC OpenWindowContext(CWnd& window, WindowContextKind kind);
// Shows what it drew (client contexts) and deletes it.
void CloseWindowContext(HDC dc);
