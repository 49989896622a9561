// The window system and the skins for the whole test program, on the
// offscreen platform that the test registration sets.

#include <gtest/gtest.h>

#include "platform/ui/SkinLibrary.h"
#include "platform/ui/WindowSystem.h"

namespace {

class ControlTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        StartWindowSystem();
        InstallSkinBitmaps();
    }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new ControlTestEnvironment);

}  // namespace
