#include "link/LinkModeKept.h"

std::atomic<int> g_linkModeKept{0};
