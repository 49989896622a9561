// The window system and the skins for a test program of skinned windows, on the
// offscreen platform that the test registration sets.

#include <gtest/gtest.h>

#include "platform/ui/ModalRun.h"
#include "platform/ui/SkinLibrary.h"
#include "platform/ui/WindowSystem.h"

namespace {

class SkinnedWindowTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        StartWindowSystem();
        InstallSkinBitmaps();
        // Nothing may wait for a person: modal work that a test did not
        // expect fails the test and is declined.
        SetModalAnswerer([](const ModalRequest& request) {
            ADD_FAILURE() << "unexpected modal request: " << request.text.c_str();
            return ModalAnswer::Button(IDCANCEL);
        });
    }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new SkinnedWindowTestEnvironment);

}  // namespace
