#pragma once
// One step of a held delay button: the step grows with the button's repeat
// count (1 for the first ten ticks, 20 up to the twentieth, then 30) and the
// result stays within 0 .. kMaxDelaySamples.

#include <optional>

enum class DelayDirection { Up, Down };

// The new value, or nothing when v already stands at the end the step goes to.
std::optional<int> SteppedDelay(int v, int repeatCount, DelayDirection direction);
