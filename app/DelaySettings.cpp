/*
 * Starts the three link settings in agreement: no mode, both toggles off.
 */
#include "app/DelaySettings.h"

int g_delayLinkMode = DELAY_LINK_NONE;
int g_delayPairLink = 0;
int g_delayFrontLink = 0;
