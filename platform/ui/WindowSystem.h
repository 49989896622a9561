#pragma once
// Starting the window system on the user-interface thread.

// Creates the Qt application unless one exists (pixels stay device pixels:
// no high-DPI scaling, so bitmaps and templates keep their sizes), puts
// LC_NUMERIC back to "C" (every formatter and parser of the program expects
// a decimal point, and the Qt application takes the user's locale), starts
// the message queue and installs the layer into the hooks of platform/core:
// the message poster of the link and the message box; it then watches the
// screens' work areas. Calling it again does nothing more.
void StartWindowSystem(int& argc, char** argv);
// The same with the program name as the only argument.
void StartWindowSystem();

// Runs the event loop until PostQuitMessage; returns its exit code.
int RunMessageLoop();
