/*
 * Defines the shared page and channel selection, both starting at 0.
 */
#include "editors/PageSelection.h"

int g_currentPage = 0;
int g_currentChannel = 0;
