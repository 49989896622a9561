// The window system for the whole test program (offscreen platform), and
// no modal work that a test did not ask for.

#include <gtest/gtest.h>

#include "platform/ui/ModalRun.h"
#include "platform/ui/WindowSystem.h"

namespace {

class PresetsTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        StartWindowSystem();
        SetModalAnswerer([](const ModalRequest& request) {
            ADD_FAILURE() << "unexpected modal request: " << request.text.c_str();
            return ModalAnswer::Button(IDCANCEL);
        });
    }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new PresetsTestEnvironment);

}  // namespace
