#include "app/DelaySettings.h"

#include <algorithm>

int g_delayLinkMode = DELAY_LINK_NONE;
int g_delayPairLink = 0;
int g_delayFrontLink = 0;

int ClampDelay(int v) { return std::clamp(v, 0, kMaxDelaySamples); }
