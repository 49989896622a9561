// The system settings page's rules without its window: the centring and
// padding of the information lines and what the lock button decides and
// stores for each entered password.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/DeviceLockRules.h"
#include "editors/DeviceLockTexts.h"
#include "editors/InfoTextLines.h"
#include "link/ReplyState.h"
#include "model/DefaultPassword.h"
#include "model/DeviceImage.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "platform/core/TextCodec.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

std::string InfoHalf(int half)
{
    return std::string(reinterpret_cast<const char*>(g_infoText.data()) + half * kInfoLineField, kInfoLineField);
}

std::string Gbk(const char* utf8) { return Utf8ToGbk(utf8); }

TEST(InfoTextLinesTest, LinesAreCentredWithinSixteenAndPaddedToTwenty)
{
    struct Case {
        const char* line;
        const char* field;
    };
    const Case cases[] = {
        {"ABCD", "      ABCD          "},
        {"", "                    "},
        {"ABCDE", "     ABCDE          "},
        {"0123456789ABCDEF", "0123456789ABCDEF    "},
    };
    for (const Case& c : cases) {
        g_infoText.fill('x');
        EXPECT_TRUE(StoreInfoText(CenterInfoLine(c.line), CenterInfoLine("Z")));
        EXPECT_EQ(InfoHalf(0), c.field) << c.line;
        EXPECT_EQ(InfoHalf(1), "       Z            ");
    }
}

// A Chinese character takes two of the device's places: the line is centred
// and padded by its GBK bytes, not by its characters or UTF-8 bytes.
TEST(InfoTextLinesTest, ChineseTextIsCountedInGbkBytes)
{
    struct Case {
        const char* line;
        std::string field;
    };
    const Case cases[] = {
        {"中文", "      " + Gbk("中文") + "          "},
        {"音频AB", "     " + Gbk("音频AB") + "         "},
        {"一二三四五六七八", Gbk("一二三四五六七八") + "    "},
        {"一二三四五六七八九十", Gbk("一二三四五六七八九十")},
    };
    for (const Case& c : cases) {
        g_infoText.fill('x');
        EXPECT_TRUE(StoreInfoText(CenterInfoLine(c.line), CenterInfoLine("")));
        EXPECT_EQ(InfoHalf(0), c.field) << c.line;
        EXPECT_EQ(InfoHalf(1), std::string(20, ' '));
    }
}

TEST(InfoTextLinesTest, ALineLongerThanItsFieldIsRefusedAndNothingStored)
{
    MessageBoxRecorder boxes;
    g_langChinese = 0;
    g_infoText.fill('x');
    // Ten Chinese characters fill the 20 bytes; one more letter is too many.
    EXPECT_FALSE(StoreInfoText("AB", CenterInfoLine("一二三四五六七八九十A")));
    EXPECT_EQ(InfoHalf(0), std::string(20, 'x'));
    EXPECT_EQ(InfoHalf(1), std::string(20, 'x'));
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"char Len error!"});
}

class DeviceLockRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = g_defaultPassword;
        g_defaultPassword = "MASTER";
        g_lockPassword = "123456";
        g_deviceLocked = 0;
        g_deviceLock.fill(0);
    }
    void TearDown() override
    {
        g_defaultPassword = saved;
        g_lockPassword = "";
        g_deviceLocked = 0;
        g_deviceLock.fill(0);
    }
    CString saved;
};

TEST_F(DeviceLockRulesTest, EachEnteredTextGetsItsDecision)
{
    struct Case {
        int locked;
        const char* text;
        LockRequest expected;
    };
    const Case cases[] = {
        {1, "123456", LockRequest::Unlock},
        {1, "MASTER", LockRequest::Unlock},
        {1, "654321", LockRequest::WrongPassword},
        {1, "", LockRequest::WrongPassword},
        {1, "12345", LockRequest::WrongPassword},
        {0, "", LockRequest::Empty},
        {0, "abc", LockRequest::TooShort},
        {0, "abcdef", LockRequest::Lock},
    };
    for (const Case& c : cases) {
        g_deviceLocked = c.locked;
        EXPECT_EQ(CheckLockRequest(c.text), c.expected) << c.locked << " '" << c.text << "'";
    }
    // Blank passwords, reported by the device or set as the master, match no entry.
    g_deviceLocked = 1;
    g_lockPassword = "";
    g_defaultPassword = "";
    EXPECT_EQ(CheckLockRequest(""), LockRequest::WrongPassword);
    EXPECT_EQ(CheckLockRequest("123456"), LockRequest::WrongPassword);
}

TEST_F(DeviceLockRulesTest, LockingAndUnlockingStoreTheFlagAndTheEnteredPassword)
{
    ToggleLock("abcdef");
    EXPECT_EQ(g_deviceLocked, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_deviceLock.data()), 7), std::string("\x01" "abcdef", 7));
    // The master password unlocks and then is the device's password.
    ASSERT_EQ(CheckLockRequest("MASTER"), LockRequest::Unlock);
    ToggleLock("MASTER");
    EXPECT_EQ(g_deviceLocked, 0);
    EXPECT_EQ(g_lockPassword, "MASTER");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_deviceLock.data()), 7), std::string("\x00" "MASTER", 7));
    // A shorter text is NUL padded.
    ToggleLock("abc");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_deviceLock.data()), 7), std::string("\x01" "abc\0\0\0", 7));
}

TEST_F(DeviceLockRulesTest, TextsFollowTheLanguage)
{
    struct Case {
        LockRequest request;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {LockRequest::Unlock, "解锁成功!", "UnLock Success!"},
        {LockRequest::WrongPassword, "密码错误,解锁失败!", "Password error,Unlock failed!"},
        {LockRequest::Empty, "密码错误!", "Password error!"},
        {LockRequest::TooShort, "密码长度错误!", "Password length error!"},
        {LockRequest::Lock, "确定设备锁定?", "Lock Up Device?"},
    };
    for (const Case& c : cases) {
        g_langChinese = 1;
        EXPECT_STREQ(LockRequestMessage(c.request).Pick(), c.chinese);
        g_langChinese = 0;
        EXPECT_STREQ(LockRequestMessage(c.request).Pick(), c.english);
    }
    g_langChinese = 1;
    EXPECT_STREQ(LockCaptionsFor(1).button.Pick(), "解锁");
    EXPECT_STREQ(LockCaptionsFor(0).group.Pick(), "设备锁定");
    g_langChinese = 0;
    EXPECT_STREQ(LockCaptionsFor(1).group.Pick(), "UnLock Up Device");
    EXPECT_STREQ(LockCaptionsFor(0).button.Pick(), "Lock");
}

}  // namespace
