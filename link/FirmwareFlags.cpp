#include "link/FirmwareFlags.h"

std::atomic<int> g_mcuImageLoaded{0};
std::atomic<int> g_firmwareDone{0};
std::atomic<int> g_firmwareMode{0};
std::atomic<int> g_upgradeAbort{0};
