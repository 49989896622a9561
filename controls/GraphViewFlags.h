#pragma once
// What the main view tells the response graph through globals: the layout
// mode the device reports, and the outputs whose curves are shown besides the
// current one.

#include "model/BlockLayouts.h"

// 1 at start; the view stores the mode the device reports (1 or 2). The graph
// paints its output plot and takes mouse edits only while it is 1 or 2.
extern int g_deviceMode;
// Per output, non-zero: its curve is drawn behind the current output's.
extern int g_lineFlags[kOutputCount];
