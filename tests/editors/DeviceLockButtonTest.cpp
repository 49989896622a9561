// The lock button and its close-prompt variant against the simulated device:
// for each lock state, entered text and answer, the boxes shown, what the
// edit does, the stored lock and whether the lock frame went out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/DeviceLockButton.h"
#include "model/DefaultPassword.h"
#include "tests/editors/SystemSendsFixture.h"

namespace {

struct LockCase {
    bool onClose;
    int locked;
    const char* device;  // the password the device reported
    const char* text;
    int answer;
    std::vector<std::string> boxes;
    LockEditAfter after;
    int lockedAfter;
    int flagAfter;  // the lock password's edit flag, set before the run
};

class DeviceLockButtonTest : public SystemSendsTest {
protected:
    void SetUp() override
    {
        SystemSendsTest::SetUp();
        savedMaster = g_defaultPassword;
        g_defaultPassword = "MASTER";
    }

    void TearDown() override
    {
        g_defaultPassword = savedMaster;
        SystemSendsTest::TearDown();
    }

    CString savedMaster;
};

TEST_F(DeviceLockButtonTest, EachPasswordGetsItsAnswerAndOnlyAChangeIsSent)
{
    using A = LockEditAfter;
    const LockCase cases[] = {
        {false, 1, "123456", "123456", IDOK, {"UnLock Success!"}, A::RefreshTexts, 0, 0},
        {false, 1, "123456", "MASTER", IDOK, {"UnLock Success!"}, A::RefreshTexts, 0, 0},
        {false, 1, "123456", "000000", IDOK, {"Password error,Unlock failed!"}, A::EmptyAndFocus, 1, 0},
        {false, 1, "123456", "", IDOK, {"Password error,Unlock failed!"}, A::EmptyAndFocus, 1, 0},
        // A device that reported a blank password is not unlocked by an empty entry.
        {false, 1, "", "", IDOK, {"Password error,Unlock failed!"}, A::EmptyAndFocus, 1, 0},
        {false, 1, "", "MASTER", IDOK, {"UnLock Success!"}, A::RefreshTexts, 0, 0},
        {false, 0, "123456", "", IDOK, {"Password error!"}, A::EmptyAndFocus, 0, 0},
        {false, 0, "123456", "abc", IDOK, {"Password length error!"}, A::Focus, 0, 0},
        {false, 0, "123456", "abcdef", IDOK, {"Lock Up Device?"}, A::RefreshTexts, 1, 0},
        {false, 0, "123456", "abcdef", IDCANCEL, {"Lock Up Device?"}, A::EmptyAndFocus, 0, 0},
        // The close variant: a refused password keeps the flag, so the window stays open.
        {true, 1, "123456", "123456", IDOK, {}, A::RefreshTexts, 0, 0},
        {true, 1, "123456", "000000", IDOK, {"Password error,Unlock failed!"}, A::EmptyAndFocus, 1, 1},
        {true, 1, "", "", IDOK, {"Password error,Unlock failed!"}, A::EmptyAndFocus, 1, 1},
        {true, 0, "123456", "abcdef", IDNO, {"Whether or not to lock the device?"}, A::EmptyAndFocus, 0, 0},
        {true, 0, "123456", "", IDYES, {"Whether or not to lock the device?", "Password can't be empty!"},
         A::EmptyAndFocus, 0, 1},
        {true, 0, "123456", "abc", IDYES, {"Whether or not to lock the device?", "Password length error!"}, A::Focus,
         0, 1},
        {true, 0, "123456", "abcdef", IDYES, {"Whether or not to lock the device?"}, A::RefreshTexts, 1, 0},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(std::string(c.onClose ? "close " : "button ") + std::to_string(c.locked) + " '" + c.device + "' '" +
                     c.text + "'");
        g_deviceLocked = c.locked;
        g_lockPassword = c.device;
        g_systemEditFlags[EDIT_LOCK_PASSWORD] = 1;
        boxes.SetAnswer(c.answer);
        const size_t shown = boxes.Count();
        MarkRequests();
        const LockEditAfter after = c.onClose ? RunLockOnClose(c.text, sends) : RunLockButton(c.text, sends);
        std::vector<std::string> texts;
        for (size_t i = shown; i < boxes.Count(); ++i)
            texts.push_back(boxes.Texts()[i].c_str());
        EXPECT_EQ(texts, c.boxes);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(g_deviceLocked, c.lockedAfter);
        EXPECT_EQ(g_systemEditFlags[EDIT_LOCK_PASSWORD], c.flagAfter);
        const bool changed = c.lockedAfter != c.locked;
        EXPECT_EQ(ItemsUpToMarker(), changed ? std::vector<int>{SYS_DEVICE_LOCK} : std::vector<int>{});
        if (changed) {
            EXPECT_EQ(g_deviceLock[0], c.lockedAfter);
        }
    }
}

TEST_F(DeviceLockButtonTest, MessagesFollowTheLanguage)
{
    g_langChinese = 1;
    g_deviceLocked = 1;
    g_lockPassword = "123456";
    RunLockButton("000000", sends);
    RunLockButton("MASTER", sends);
    const std::vector<CString> expected = {"密码错误,解锁失败!", "解锁成功!"};
    EXPECT_EQ(boxes.Texts(), expected);
    EXPECT_EQ(g_lockPassword, "MASTER");
}

// With no device to tell, nothing reports success: the link's failure shows,
// the lock stays as it was and the flag stays for a later try.
TEST_F(DeviceLockButtonTest, OfflineTheLockStaysAndTheFlagIsKept)
{
    GoOffline();
    const struct {
        bool onClose;
        int locked;
        const char* text;
    } cases[] = {{false, 1, "123456"}, {false, 0, "abcdef"}, {true, 1, "MASTER"}, {true, 0, "abcdef"}};
    boxes.SetAnswer(IDOK);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.onClose ? "close " : "button ") + c.text);
        g_deviceLocked = c.locked;
        g_lockPassword = "123456";
        g_deviceLock = {static_cast<BYTE>(c.locked), '1', '2', '3', '4', '5', '6'};
        g_systemEditFlags[EDIT_LOCK_PASSWORD] = 1;
        const size_t shown = boxes.Count();
        boxes.SetAnswer(c.onClose ? IDYES : IDOK);
        const LockEditAfter after = c.onClose ? RunLockOnClose(c.text, sends) : RunLockButton(c.text, sends);
        EXPECT_EQ(after, LockEditAfter::NotSent);
        EXPECT_EQ(g_deviceLocked, c.locked);
        EXPECT_EQ(g_lockPassword, "123456");
        EXPECT_EQ(g_deviceLock[0], c.locked);
        EXPECT_EQ(g_systemEditFlags[EDIT_LOCK_PASSWORD], 1);
        ASSERT_GT(boxes.Count(), shown);
        EXPECT_EQ(boxes.Texts().back(), "Connection failure!");
        for (size_t i = shown; i < boxes.Count(); ++i)
            EXPECT_NE(boxes.Texts()[i], "UnLock Success!");
    }
}

}  // namespace
