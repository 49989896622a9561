/*
 * Picks a step from the repeat count and cuts the move off at the end of the range.
 */
#include "app/DelayStep.h"

#include <algorithm>

#include "app/DelaySettings.h"

namespace {

int StepSize(int repeatCount)
{
    if (repeatCount <= 10)
        return 1;
    return repeatCount <= 20 ? 20 : 30;
}

}  // namespace

std::optional<int> SteppedDelay(int v, int repeatCount, DelayDirection direction)
{
    const int step = StepSize(repeatCount);
    if (direction == DelayDirection::Up) {
        if (v >= kMaxDelaySamples)
            return std::nullopt;
        return std::min(v + step, kMaxDelaySamples);
    }
    if (v == 0)
        return std::nullopt;
    // The last step may be shorter: 15 less 20 gives 0.
    return std::max(v - step, 0);
}
