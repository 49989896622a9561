#pragma once
// Window fonts (WM_SETFONT / WM_GETFONT) and background erasing with a brush.

#include "platform/ui/GdiTypes.h"
#include "platform/ui/UiTypes.h"

class WindowHost;

// Makes the font the window's (null: the system font) and, when asked, redraws it.
void SetWindowFont(WindowHost& host, HFONT font, bool redraw);
// The window's font as an object to select into a context; null for the system font.
class CFont* WindowFontObject(const WindowHost& host);
// Fills the client area through the context with the brush; 1 when it did.
LRESULT EraseWithBrush(HWND hwnd, WPARAM hdc, HBRUSH brush);
