/*
 * Checks how the start value of the password and the stored setting work together: loading takes
 * the setting if there is one, and otherwise uses the start value and stores it.
 */
#include <gtest/gtest.h>

#include "model/DefaultPassword.h"
#include "platform/core/Profile.h"
#include "tests/support/TempSettings.h"

namespace {

class DefaultPassword : public ::testing::Test {
protected:
    void SetUp() override { SetProfileKey("Test Key", "Test Program"); }
    void TearDown() override
    {
        SetProfileKey(nullptr, nullptr);
        // The variable is global and outlives the fixture, so a value left here would reach the
        // next test.
        g_defaultPassword = "307419";
    }
    TempSettings settings;
};

}  // namespace

TEST_F(DefaultPassword, StartsAt307419AndIsStoredAsASetting)
{
    EXPECT_EQ(g_defaultPassword, CString("307419"));
    g_defaultPassword = "000000";
    LoadDefaultPassword();
    EXPECT_EQ(g_defaultPassword, CString("307419"));
    EXPECT_EQ(GetProfileString("Settings", "UnlockPassword"), CString("307419"));
}

TEST_F(DefaultPassword, AChangedSettingIsWhatCounts)
{
    WriteProfileString("Settings", "UnlockPassword", "112233");
    settings.Reload();
    LoadDefaultPassword();
    EXPECT_EQ(g_defaultPassword, CString("112233"));
}
