/*
 * Checks the profile functions, which store entries by section under a key chosen with
 * SetProfileKey. Without that key writes fail and reads return the caller's default. With it,
 * entries are written, reloaded, read back, found through the registry functions and finally
 * deleted.
 */
#include <gtest/gtest.h>

#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "tests/support/TempSettings.h"

namespace {

class ProfileTest : public ::testing::Test {
protected:
    // The key outlives a single test, so it is cleared here; the test that expects nothing to be
    // kept depends on that.
    ~ProfileTest() override { SetProfileKey(nullptr, nullptr); }
    TempSettings settings;
};

}  // namespace

TEST_F(ProfileTest, NothingIsKeptBeforeTheKeyIsSet)
{
    EXPECT_FALSE(WriteProfileString("Settings", "Password", "307419"));
    EXPECT_EQ(GetProfileString("Settings", "Password", "none"), "none");
    EXPECT_EQ(GetProfileInt("Settings", "Count", 4), 4u);
}

TEST_F(ProfileTest, EntriesLiveUnderTheApplicationKey)
{
    SetProfileKey("Local AppWizard-Generated Applications", "RT6600");
    EXPECT_TRUE(WriteProfileString("Recent File List", "File1", "/home/u/a.jsah"));
    EXPECT_TRUE(WriteProfileString("Recent File List", "File2", "/home/u/b.jssh"));
    EXPECT_TRUE(WriteProfileInt("Settings", "Count", -2));
    // Reading back after a reload shows that the entries were stored and not just held in memory.
    settings.Reload();
    EXPECT_EQ(GetProfileString("Recent File List", "File1"), "/home/u/a.jsah");
    // The value comes back unsigned with the same bits, so a negative count needs a cast.
    EXPECT_EQ(GetProfileInt("Settings", "Count", 0), static_cast<UINT>(-2));
    EXPECT_EQ(GetProfileInt("Recent File List", "File1", 9), 9u);  // a text is no number
    EXPECT_EQ(GetProfileString("Settings", "Count", "d"), "d");      // and a number no text

    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER,
                           "Software\\Local AppWizard-Generated Applications\\RT6600\\Recent File List", 0, KEY_READ,
                           &key),
              ERROR_SUCCESS);
    RegCloseKey(key);

    // A null value deletes this one entry and leaves File1; a null entry name, further down,
    // clears the section.
    EXPECT_TRUE(WriteProfileString("Recent File List", "File2", nullptr));
    EXPECT_EQ(GetProfileString("Recent File List", "File2", "gone"), "gone");
    EXPECT_EQ(GetProfileString("Recent File List", "File1"), "/home/u/a.jsah");
    EXPECT_TRUE(WriteProfileString("Recent File List", nullptr, nullptr));
    EXPECT_EQ(GetProfileString("Recent File List", "File1", "gone"), "gone");
}
