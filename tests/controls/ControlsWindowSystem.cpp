// The window system for the controls' test program, on the offscreen
// platform that the test registration sets.

#include <gtest/gtest.h>

#include "platform/ui/WindowSystem.h"

namespace {

class ControlsWindowSystem : public testing::Environment {
public:
    void SetUp() override { StartWindowSystem(); }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new ControlsWindowSystem);

} // namespace
