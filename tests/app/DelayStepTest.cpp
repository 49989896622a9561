// One step of a held delay button: the step size by repeat count, and the
// two ends of the range, which a step never passes and never leaves.

#include <gtest/gtest.h>

#include <optional>

#include "app/DelayStep.h"

namespace {

struct StepCase {
    int value;
    int repeatCount;
    DelayDirection direction;
    std::optional<int> result;
};

constexpr auto Up = DelayDirection::Up;
constexpr auto Down = DelayDirection::Down;

const StepCase kCases[] = {
    // A click without a tick, and the first ten ticks: one sample.
    {100, 0, Up, 101},
    {100, 10, Up, 101},
    // Ticks 11 to 20: twenty samples; then thirty.
    {100, 11, Up, 120},
    {100, 20, Up, 120},
    {100, 21, Up, 130},
    {500, 11, Down, 480},
    {500, 40, Down, 470},
    // The ends: clamped on the way, nothing once there.
    {950, 15, Up, 960},
    {959, 1, Up, 960},
    {960, 15, Up, std::nullopt},
    {10, 25, Down, 0},
    {1, 1, Down, 0},
    {0, 25, Down, std::nullopt},
    {960, 1, Down, 959},
    {0, 1, Up, 1},
};

class DelayStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(DelayStep, GrowsWithTheHoldAndStaysInTheRange)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(SteppedDelay(c.value, c.repeatCount, c.direction), c.result);
}

INSTANTIATE_TEST_SUITE_P(Steps, DelayStep, ::testing::ValuesIn(kCases));

}  // namespace
