#pragma once
// The start-up probe, for timing the start from outside: with DSP_STARTUP_PROBE
// naming a file, the first paint of the main window (or of anything inside it)
// writes "<steady clock ns> <width> <height>" to that file once the paint is
// over, and the program quits. Without the variable nothing is installed.

#include <functional>

class QWidget;

// window: the main window's widget, or null while there is none yet.
void InstallStartupProbe(std::function<QWidget*()> window);
