#pragma once
// The delay unit of the read-outs and edits, and the delay manager's channel
// links. They last for the whole run and are not stored.

#include "app/ViewState.h"
#include "model/DelayLimits.h"

// The values of g_delayUnit.
enum DelayUnit { DELAY_UNIT_MS = 0, DELAY_UNIT_INCH = 1, DELAY_UNIT_CM = 2, DELAY_UNIT_COUNT = 3 };

enum DelayLinkMode { DELAY_LINK_NONE = 0, DELAY_LINK_PAIRS = 1, DELAY_LINK_FRONT = 2 };
extern int g_delayLinkMode;
// The two toggles of the delay manager; at most one is on.
extern int g_delayPairLink;
extern int g_delayFrontLink;
