#pragma once
// The application-wide view of input: the key state table, and the mouse
// capture (SetCapture), which sends every mouse event of the layer's windows
// to the capturing window, in its own coordinates, whatever the platform's
// own pointer grab can do.

// Installs the filter on the application (once).
void InstallApplicationFilter();
