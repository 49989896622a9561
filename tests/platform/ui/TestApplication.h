#pragma once
// The window system of the window-layer tests (offscreen platform).

// Starts it unless it runs already; tests that touch fonts, images or windows may call it.
void EnsureTestApplication();
