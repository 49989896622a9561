#pragma once
// The one Qt application object of the window-layer tests (offscreen platform).

// Creates it on first use; every test that touches fonts, images or windows calls it.
void EnsureTestApplication();
