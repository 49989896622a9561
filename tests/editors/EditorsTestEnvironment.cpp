// The window system and the skins for the editor pages' test program, on the
// offscreen platform that the test registration sets.

#include <gtest/gtest.h>

#include "platform/ui/ModalRun.h"
#include "platform/ui/SkinLibrary.h"
#include "platform/ui/WindowSystem.h"

namespace {

class EditorsTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        StartWindowSystem();
        InstallSkinBitmaps();
        // Modal work that a test did not expect fails it and is declined.
        SetModalAnswerer([](const ModalRequest& request) {
            ADD_FAILURE() << "unexpected modal request: " << request.text.c_str();
            return ModalAnswer::Button(IDCANCEL);
        });
    }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new EditorsTestEnvironment);

}  // namespace
