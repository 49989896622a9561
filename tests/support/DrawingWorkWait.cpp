// The window layer's workers may still be drawing pictures ahead when the last
// test ends: the test program waits for them before its exit lets Qt's state go.

#include <gtest/gtest.h>

#include "platform/ui/DrawingWork.h"

namespace {

class DrawingWorkWait : public ::testing::Environment {
public:
    void TearDown() override { FinishDrawingWork(); }
};

[[maybe_unused]] const ::testing::Environment* const g_wait =
    ::testing::AddGlobalTestEnvironment(new DrawingWorkWait);

}  // namespace
