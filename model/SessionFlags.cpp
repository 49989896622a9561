/*
 * Defines the process-wide atomic flags, which start at zero.
 */
#include "model/SessionFlags.h"

std::atomic<int> g_deviceOnline{0};
std::atomic<int> g_positionDelaysPending{0};
std::atomic<int> g_langChinese{0};
std::atomic<int> g_langChineseCopy{0};
