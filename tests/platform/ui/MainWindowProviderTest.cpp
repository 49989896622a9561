// The application object installs how to find the main window while the
// program's globals are made; the layer keeps it from then on.

#include <gtest/gtest.h>

#include "platform/ui/MainWindow.h"

namespace {

bool g_earlyProviderAsked = false;

// Installed as the program's application object does, before main runs.
const bool g_installedEarly = (SetMainWindowProvider([]() -> CWnd* {
                                   g_earlyProviderAsked = true;
                                   return nullptr;
                               }),
                               true);

}  // namespace

TEST(MainWindowProvider, OneInstalledWhileTheGlobalsAreMadeIsKept)
{
    ASSERT_TRUE(g_installedEarly);
    EXPECT_EQ(ProgramMainWindow(), nullptr);
    EXPECT_TRUE(g_earlyProviderAsked);
}
