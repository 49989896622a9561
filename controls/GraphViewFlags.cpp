#include "controls/GraphViewFlags.h"

int g_deviceMode = 1;
int g_lineFlags[kOutputCount] = {};
