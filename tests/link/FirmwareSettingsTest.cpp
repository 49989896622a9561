#include <gtest/gtest.h>

#include <string>

#include "link/FirmwareSettings.h"
#include "platform/core/Registry.h"
#include "tests/support/TempSettings.h"

namespace {

constexpr const char* kKey = "Software\\R5M.exe\\DspMcu";

bool KeyExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void SetValue(const char* name, const std::string& text)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                  static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
}

class FirmwareSettings : public ::testing::Test {
protected:
    TempSettings settings;
};

}  // namespace

TEST_F(FirmwareSettings, CreatedAtFirstStartAndReadBackAtTheNext)
{
    CString path;
    CString folder = "/home/u/DataFile/*.bin";
    EXPECT_EQ(LoadFirmwareSettings(path, folder), 1);
    EXPECT_TRUE(KeyExists());

    settings.Reload();
    CString nextPath = "stale";
    CString nextFolder = "stale";
    LoadFirmwareSettings(nextPath, nextFolder);
    EXPECT_EQ(nextPath, "");
    EXPECT_EQ(nextFolder, "/home/u/DataFile/*.bin");

    EXPECT_EQ(SaveFirmwareSettings("/home/u/fw/新固件.bin", "/home/u/DataFile/*.bin"), 1);
    settings.Reload();
    LoadFirmwareSettings(nextPath, nextFolder);
    EXPECT_EQ(nextPath, "/home/u/fw/新固件.bin");
    EXPECT_EQ(nextFolder, "/home/u/DataFile/*.bin");
}

TEST_F(FirmwareSettings, SavingWithoutTheKeyCreatesNothing)
{
    EXPECT_EQ(SaveFirmwareSettings("/a.bin", "/b"), 1);
    EXPECT_FALSE(KeyExists());
}

TEST_F(FirmwareSettings, ValuesLongerThanTheirRoomAreLeftUnread)
{
    SetValue("Name", std::string(299, 'n'));
    SetValue("Path", std::string(260, 'p'));
    CString path;
    CString folder = "kept";
    LoadFirmwareSettings(path, folder);
    EXPECT_EQ(path, CString(std::string(299, 'n')));
    EXPECT_EQ(folder, "kept");
}
