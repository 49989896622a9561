// The system settings page in the System window, driven with the device's
// record and the simulated device: the limiters typed into, the information
// lines, the device lock, and what the page does while no device is there.

#include <gtest/gtest.h>

#include "model/KTV_OutData.h"
#include "model/LinkGroups.h"
#include "platform/core/TextCodec.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/editors/SystemWindowFixture.h"

namespace {

class SystemSettingsPageTest : public SystemWindowTest {
protected:
    void OpenSettings(bool chinese = false)
    {
        Open(chinese);
        window->SelectPage(SYSTEM_PAGE_SETTINGS);
        person::LetEventsRun();
    }

    CString Text(int id) { return person::TextOf(*Settings().GetDlgItem(id)); }

    // The hidden edits cannot be clicked: their text is set as typing leaves
    // it, and their focus lost reported.
    void Enter(int id, const char* text)
    {
        auto* edit = static_cast<CEdit*>(Settings().GetDlgItem(id));
        edit->SetWindowText(text);
        edit->SetModify(TRUE);
        Notify(Settings(), id, EN_KILLFOCUS);
    }

    void TearDown() override
    {
        for (int k = 0; k < kOutputCount; ++k)
            g_linkGroup[static_cast<size_t>(k)] = k;
        SystemWindowTest::TearDown();
    }
};

TEST_F(SystemSettingsPageTest, ALimiterChangeReloadsOnlyTheMatchingControlsOfTheLinkedOutputs)
{
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "zh" : "en");
        // Outputs 0 and 2 are one group; 1 is on its own with the same values as 2.
        for (int k = 0; k < kOutputCount; ++k)
            g_linkGroup[static_cast<size_t>(k)] = k;
        g_linkGroup[2] = 0;
        CKTV_OutData& out0 = *data->GetOutput(0);
        CKTV_OutData& out1 = *data->GetOutput(1);
        CKTV_OutData& out2 = *data->GetOutput(2);
        out0.ApplyLinkedLimiter(300, 10, 1);
        out1.ApplyLinkedLimiter(100, 50, 4);
        out2.ApplyLinkedLimiter(100, 50, 4);
        OpenSettings(chinese);
        CCurSYSDlg& page = Settings();
        ASSERT_EQ(page.ThresholdSpin(0).GetPos(), 300);

        TypeInto(*page.GetDlgItem(IDC_SYS_THRESHOLD_EDIT), "-10");
        EXPECT_EQ(out0.GetLimitThreshold(), 200);
        EXPECT_EQ(out2.GetLimitThreshold(), 200);
        EXPECT_EQ(Text(IDC_SYS_THRESHOLD_EDIT + 2), "-10.0dBu");
        // The member's attack and release show what they showed, though the group shares them.
        EXPECT_EQ(out2.GetLimitAttack(), 10);
        EXPECT_EQ(page.AttackSpin(2).GetPos(), 50);
        EXPECT_EQ(page.ReleaseList(2).GetCurSel(), 4);
        EXPECT_EQ(page.ThresholdSpin(1).GetPos(), 100);
        EXPECT_EQ(out1.GetLimitThreshold(), 100);

        TypeInto(*page.GetDlgItem(IDC_SYS_ATTACK_EDIT), "20");
        EXPECT_EQ(out2.GetLimitAttack(), 26);
        EXPECT_EQ(page.AttackSpin(2).GetPos(), 26);
        EXPECT_EQ(page.AttackSpin(1).GetPos(), 50);

        page.ReleaseList(0).SetCurSel(2);
        Notify(page, IDC_SYS_RELEASE, CBN_SELCHANGE);
        EXPECT_EQ(out2.GetLimitRelease(), 2);
        EXPECT_EQ(page.ReleaseList(2).GetCurSel(), 2);
        EXPECT_EQ(page.ReleaseList(1).GetCurSel(), 4);
        window.reset();
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SystemSettingsPageTest, TheInformationLinesAreCentredPaddedAndSentAsOneItem)
{
    struct Case {
        bool chinese;
        const char* success;
    };
    for (const Case& c : {Case{false, "Update Success!"}, Case{true, "更新成功!"}}) {
        SCOPED_TRACE(c.success);
        // The device reported a Chinese first line; its width counts GBK bytes.
        const std::string chinese = Utf8ToGbk("中文");
        g_infoText.fill(' ');
        std::copy(chinese.begin(), chinese.end(), g_infoText.begin());
        OpenSettings(c.chinese);
        EXPECT_EQ(Text(IDC_SYS_INFO_FIRST), "中文");
        Enter(IDC_SYS_INFO_SECOND, "XY");
        EXPECT_EQ(g_systemEditFlags[EDIT_INFO_TEXT], 1);
        MarkRequests();
        const size_t shown = boxes.Count();
        Notify(Settings(), IDC_SYS_INFO_UPDATE);
        EXPECT_EQ(BoxesSince(shown), std::vector<std::string>{c.success});
        const std::string expected = "      " + chinese + std::string(10, ' ') + "       XY" + std::string(11, ' ');
        EXPECT_EQ(WritesUpToMarker(), (std::vector<Write>{{SYS_INFO_TEXT, expected}}));
        EXPECT_EQ(g_systemEditFlags[EDIT_INFO_TEXT], 0);
        // The edits keep the text as entered.
        EXPECT_EQ(Text(IDC_SYS_INFO_SECOND), "XY");
        window.reset();
    }
}

TEST_F(SystemSettingsPageTest, EnterInAnInformationLineUpdatesOnlyWhenItWasEdited)
{
    OpenSettings();
    MSG enter{Settings().GetDlgItem(IDC_SYS_INFO_FIRST)->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(Settings().PreTranslateMessage(&enter));
    EXPECT_TRUE(boxes.Texts().empty());
    Enter(IDC_SYS_INFO_FIRST, "AB");
    EXPECT_TRUE(Settings().PreTranslateMessage(&enter));
    EXPECT_EQ(BoxesSince(0), std::vector<std::string>{"Update Success!"});
    EXPECT_TRUE(window->IsWindowVisible());
}

struct LockCase {
    int locked;
    const char* device;
    const char* entry;
    std::vector<std::string> boxes;
    int lockedAfter;
};

TEST_F(SystemSettingsPageTest, TheLockTakesTheDevicesOrTheMasterPasswordAndRefusesOthers)
{
    boxes.SetAnswer(IDOK);
    const LockCase cases[] = {
        {1, "123456", "123456", {"UnLock Success!"}, 0},
        {1, "123456", "MASTER", {"UnLock Success!"}, 0},
        {1, "123456", "654321", {"Password error,Unlock failed!"}, 1},
        {1, "123456", "", {"Password error,Unlock failed!"}, 1},
        {1, "", "", {"Password error,Unlock failed!"}, 1},
        {0, "123456", "abc123", {"Lock Up Device?"}, 1},
        {0, "123456", "", {"Password error!"}, 0},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " '" + c.entry + "'");
        g_deviceLocked = c.locked;
        g_lockPassword = c.device;
        OpenSettings();
        Settings().PasswordEdit().SetWindowText(c.entry);
        MarkRequests();
        const size_t shown = boxes.Count();
        Notify(Settings(), IDC_SYS_LOCK);
        EXPECT_EQ(BoxesSince(shown), c.boxes);
        EXPECT_EQ(g_deviceLocked, c.lockedAfter);
        const bool changed = c.lockedAfter != c.locked;
        EXPECT_EQ(ItemsUpToMarker(), changed ? std::vector<int>{SYS_DEVICE_LOCK} : std::vector<int>{});
        EXPECT_EQ(Text(IDC_SYS_LOCK), g_deviceLocked ? "UnLock" : "Lock");
        EXPECT_EQ(Text(IDC_SYS_PASSWORD), "");
        if (changed) {
            EXPECT_EQ(g_lockPassword, c.entry);
            EXPECT_EQ(g_deviceLock[0], c.lockedAfter);
        }
        window.reset();
    }
}

TEST_F(SystemSettingsPageTest, EnterInThePasswordEditClicksTheLockButtonInEitherLanguage)
{
    for (bool chinese : {false, true}) {
        g_deviceLocked = 1;
        g_lockPassword = "123456";
        OpenSettings(chinese);
        EXPECT_EQ(Text(IDC_SYS_LOCK), chinese ? "解锁" : "UnLock");
        Settings().PasswordEdit().SetWindowText("MASTER");
        MSG enter{Settings().PasswordEdit().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
        const size_t shown = boxes.Count();
        EXPECT_TRUE(Settings().PreTranslateMessage(&enter));
        person::LetEventsRun();
        EXPECT_EQ(BoxesSince(shown), std::vector<std::string>{chinese ? "解锁成功!" : "UnLock Success!"});
        EXPECT_EQ(g_deviceLocked, 0);
        EXPECT_EQ(g_lockPassword, "MASTER");
        EXPECT_EQ(Text(IDC_SYS_LOCK), chinese ? "加锁" : "Lock");
        EXPECT_EQ(person::TextOf(*Settings().Group(IDC_SYS_LOCK_GROUP)), chinese ? "设备锁定" : "Lock Up Device");
        window.reset();
    }
}

// With no device nothing claims success: the link's failure shows, the lock
// stays as it was, and the flags stay, so that a later update sends.
TEST_F(SystemSettingsPageTest, OfflineUpdatesShowTheFailureAndKeepTheFlags)
{
    g_deviceLocked = 1;
    g_lockPassword = "123456";
    OpenSettings();
    GoOffline();
    Enter(IDC_SYS_INFO_FIRST, "AB");
    Enter(IDC_SYS_PASSWORD, "123456");
    ASSERT_EQ(g_systemEditFlags[EDIT_LOCK_PASSWORD], 1);
    Notify(Settings(), IDC_SYS_INFO_UPDATE);
    Notify(Settings(), IDC_SYS_LOCK);
    EXPECT_EQ(BoxesSince(0), (std::vector<std::string>{"Connection failure!", "Connection failure!"}));
    EXPECT_EQ(g_systemEditFlags[EDIT_INFO_TEXT], 1);
    EXPECT_EQ(g_systemEditFlags[EDIT_LOCK_PASSWORD], 1);
    EXPECT_EQ(g_deviceLocked, 1);
    EXPECT_EQ(Text(IDC_SYS_LOCK), "UnLock");
    EXPECT_EQ(Text(IDC_SYS_PASSWORD), "123456");

    ASSERT_TRUE(ConnectOnline());
    MarkRequests();
    // The device's own report of its lock came with the connection.
    g_deviceLocked = 1;
    g_lockPassword = "123456";
    Notify(Settings(), IDC_SYS_INFO_UPDATE);
    Notify(Settings(), IDC_SYS_LOCK);
    EXPECT_EQ(ItemsUpToMarker(), (std::vector<int>{SYS_INFO_TEXT, SYS_DEVICE_LOCK}));
    EXPECT_EQ(g_deviceLocked, 0);
}

TEST_F(SystemSettingsPageTest, MixChoicesSwitchBothInputsAndLeaveTheButtons)
{
    CKTV_OutData& out3 = *data->GetOutput(3);
    out3.SetMicMixOff(1);
    out3.SetMusicMixOff(0);
    OpenSettings();
    CCurSYSDlg& page = Settings();
    EXPECT_EQ(page.MixChoice(3).GetCurSel(), 1);
    EXPECT_EQ(page.MixLeft(3).GetCheck(), 0);
    page.MixChoice(3).SetCurSel(2);
    Notify(page, IDC_SYS_MIX_CHOICE + 3, CBN_SELCHANGE);
    EXPECT_EQ(out3.GetMicMixOff(), 0);
    EXPECT_EQ(out3.GetMusicMixOff(), 0);
    EXPECT_EQ(page.MixLeft(3).GetCheck(), 0);
    Notify(page, IDC_SYS_MIX_RIGHT + 3);
    EXPECT_EQ(out3.GetMusicMixOff(), 1);
    EXPECT_EQ(page.MixRight(3).GetCheck(), 0);
}

}  // namespace
