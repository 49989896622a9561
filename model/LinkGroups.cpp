/*
 * Keeps the outputs' link groups and finds linked channels by comparing group numbers.
 */
#include "model/LinkGroups.h"

std::array<std::atomic<int>, kOutputCount> g_linkGroup{0, 1, 2, 3, 4, 5};
std::array<CKTV_OutData*, kOutputCount> g_outputRecords{};

int IsChannelLinked(int channel)
{
    if (channel < 0 || channel >= kOutputCount)
        return 0;
    // With groups 0, 0, 2, 3, 4, 5 channels 0 and 1 are linked and channel 2 is not.
    for (int other = 0; other < kOutputCount; ++other) {
        if (other != channel && g_linkGroup[static_cast<size_t>(other)] == g_linkGroup[static_cast<size_t>(channel)])
            return 1;
    }
    return 0;
}
