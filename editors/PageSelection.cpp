#include "editors/PageSelection.h"

int g_currentPage = 3;
int g_currentChannel = 0;
