#include "link/ReplyState.h"

std::atomic<int> g_firmwareRequired{0};
std::atomic<int> g_firmwareDone{0};
std::atomic<int> g_mcuImageLoaded{0};
std::atomic<int> g_deviceLocked{0};
std::array<std::atomic<WORD>, kDeviceIdCount> g_deviceScanIds;

namespace {

[[maybe_unused]] const bool g_scanIdsNumbered = [] {
    for (int i = 0; i < kDeviceIdCount; ++i)
        g_deviceScanIds[static_cast<size_t>(i)] = static_cast<WORD>(i + 1);
    return true;
}();

}  // namespace
