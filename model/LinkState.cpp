/*
 * Defines the link threads' shared state; the named flags are references into the flag array, so
 * ResetLinkFlags clears them too.
 */
#include "model/LinkState.h"

CCriticalSection g_linkLock;
std::atomic<LinkMode> g_linkMode{LINK_USB};

std::array<std::atomic<BYTE>, kLinkFlagCount> g_linkFlags{};
std::atomic<BYTE>& g_frameGathered = g_linkFlags[1];
std::atomic<BYTE>& g_frameRejected = g_linkFlags[5];
std::atomic<BYTE>& g_syncSeen = g_linkFlags[10];

LONGLONG g_perfFrequency = 0;

void ResetLinkFlags()
{
    for (auto& flag : g_linkFlags)
        flag = 0;
}

CString FormatElapsedSeconds(LONGLONG ticks)
{
    // The frequency is the divisor and starts as 0, so it must be set first.
    return CString::Formatted("延时(秒)=%f ", static_cast<double>(ticks) / static_cast<double>(g_perfFrequency));
}
