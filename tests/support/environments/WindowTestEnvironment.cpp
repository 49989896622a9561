// The window system for a test program of windows, on the offscreen platform
// that the test registration sets. Compiled into the programs that want it.

#include <gtest/gtest.h>

#include "platform/ui/ModalRun.h"
#include "platform/ui/WindowSystem.h"

namespace {

class WindowTestEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        StartWindowSystem();
        // Modal work that a test did not expect fails it and is declined.
        SetModalAnswerer([](const ModalRequest& request) {
            ADD_FAILURE() << "unexpected modal request: " << request.text.c_str();
            return ModalAnswer::Button(IDCANCEL);
        });
    }
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new WindowTestEnvironment);

}  // namespace
