// The System window: its two page buttons, and the close prompt with its
// three answers, which sends the volume limits first and then the system
// settings, or keeps the window open when something could not be settled.

#include <gtest/gtest.h>

#include "model/KTV_OutData.h"
#include "platform/ui/EditMessages.h"
#include "tests/editors/SystemWindowFixture.h"

namespace {

// The field shows the stored byte minus 80 as decibels, so typing "0" here gives the value 80 and
// a stored 90 reads as 10dB.
constexpr int kMicMaxEdit = 8500;

class SystemWindowCloseTest : public SystemWindowTest {
protected:
    // A volume limit typed on the first page, an information line on the second.
    void EditBothPages()
    {
        // Byte 8 is the stored largest microphone volume. With 90 in the store, the 80 typed next
        // is a real change, so Yes has a byte to send and No has an old value to keep.
        g_systemSettings[8] = 90;
        TypeInto(*Volume().GetDlgItem(kMicMaxEdit), "0");
        person::ClickOn(window->PageButton(SYSTEM_PAGE_SETTINGS));
        auto* line = static_cast<CEdit*>(Settings().GetDlgItem(IDC_SYS_INFO_FIRST));
        line->SetWindowText("AB");
        // Setting the text from code leaves an edit's modify flag clear. It is raised by hand, and
        // the loss of focus is reported by hand, so that the page takes the line as typed.
        line->SetModify(TRUE);
        Notify(Settings(), IDC_SYS_INFO_FIRST, EN_KILLFOCUS);
        // Starts the count here, so that the items read after closing are the ones closing sent
        // and not those of opening or editing.
        MarkRequests();
    }

    bool Shown() const { return window->IsWindowVisible() != 0; }
};

TEST_F(SystemWindowCloseTest, WithNoChangeItClosesAtOnce)
{
    Open();
    Close();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SystemWindowCloseTest, EachAnswerOfTheClosePrompt)
{
    const char* prompt = "Do you want to save changes to the system data?";
    // One answer with the boxes it leads to, the items sent in order, and whether the window is
    // still open afterwards.
    struct Case {
        int answer;
        std::vector<std::string> boxes;
        std::vector<int> items;
        bool stays;
    };
    // Yes sends the first page before the second: item 34 carries byte 8, the microphone maximum,
    // and the information text follows. No and Cancel send nothing and differ only in whether the
    // window stays.
    const Case cases[] = {
        {IDYES, {prompt, "Update Success!"}, {34, SYS_INFO_TEXT}, false},
        {IDNO, {prompt}, {}, false},
        {IDCANCEL, {prompt}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Open();
        EditBothPages();
        boxes.SetAnswer(c.answer);
        // The recorded boxes pile up over the three cases, so each case compares only those that
        // came after this count.
        const size_t shown = boxes.Count();
        Close();
        EXPECT_EQ(BoxesSince(shown), c.boxes);
        EXPECT_EQ(ItemsUpToMarker(), c.items);
        EXPECT_EQ(Shown(), c.stays);
        // Both Yes and No leave no edit pending, the one by sending it and the other by dropping
        // it. Only Cancel keeps the flags, which a later Update depends on.
        EXPECT_EQ(g_systemEditFlags[EDIT_MIC_LIMITS], c.stays ? 1 : 0);
        EXPECT_EQ(g_systemEditFlags[EDIT_INFO_TEXT], c.stays ? 1 : 0);
        // Only a sent limit reaches the store: 0dB becomes 80 on Yes, while No and Cancel leave
        // the 90.
        EXPECT_EQ(g_systemSettings[8], c.answer == IDYES ? 80 : 90);
        if (c.stays) {
            // The kept changes still go with a later Update.
            MarkRequests();
            // 1514 is the volume page's Update button. It sends that page's limit alone, so the
            // information line edited on the other page is not among the items.
            Notify(Volume(), 1514);
            EXPECT_EQ(ItemsUpToMarker(), std::vector<int>{34});
        }
        window.reset();
    }
}

TEST_F(SystemWindowCloseTest, TheClosePromptSpeaksChinese)
{
    Open(true);
    EditBothPages();
    boxes.SetAnswer(IDNO);
    Close();
    EXPECT_EQ(BoxesSince(0), std::vector<std::string>{"是否保存对系统数据的修改?"});
    EXPECT_FALSE(Shown());
}

// On Yes, a password the device refuses, or changes that cannot be sent,
// keep the window open with what is left to settle.
TEST_F(SystemWindowCloseTest, YesKeepsTheWindowOpenWhenALockIsRefusedOrNothingCanBeSent)
{
    // The device is locked with a password other than the one typed below, which makes the
    // unlocking on Yes fail.
    g_deviceLocked = 1;
    g_lockPassword = "123456";
    Open();
    window->SelectPage(SYSTEM_PAGE_SETTINGS);
    Settings().PasswordEdit().SetWindowText("000000");
    Settings().PasswordEdit().SetModify(TRUE);
    Notify(Settings(), IDC_SYS_PASSWORD, EN_KILLFOCUS);
    boxes.SetAnswer(IDYES);
    Close();
    EXPECT_EQ(BoxesSince(0), (std::vector<std::string>{"Do you want to save changes to the system data?",
                                                       "Password error,Unlock failed!"}));
    EXPECT_TRUE(Shown());
    // The refused password stays flagged, so the next close would ask about it again.
    EXPECT_EQ(g_systemEditFlags[EDIT_LOCK_PASSWORD], 1);
    EXPECT_EQ(g_deviceLocked, 1);

    // Drops the refused password, so that the second close deals with the volume limit alone. The
    // answer is still Yes from above.
    g_systemEditFlags.fill(0);
    window->SelectPage(SYSTEM_PAGE_VOLUME);
    TypeInto(*Volume().GetDlgItem(kMicMaxEdit), "0");
    GoOffline();
    const size_t shown = boxes.Count();
    Close();
    EXPECT_EQ(BoxesSince(shown), (std::vector<std::string>{"Do you want to save changes to the system data?",
                                                           "Connection failure!"}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(g_systemEditFlags[EDIT_MIC_LIMITS], 1);
}

TEST_F(SystemWindowTest, ThePageButtonsSwitchPagesAndUnsentEditsSurvive)
{
    Open();
    EXPECT_EQ(window->CurrentPage(), SYSTEM_PAGE_VOLUME);
    EXPECT_TRUE(Volume().IsWindowVisible());
    EXPECT_FALSE(Settings().IsWindowVisible());
    EXPECT_EQ(window->PageButton(0).GetCheck(), 1);
    EXPECT_EQ(window->PageButton(1).GetCheck(), 0);
    TypeInto(*Volume().GetDlgItem(kMicMaxEdit), "0");

    person::ClickOn(window->PageButton(SYSTEM_PAGE_SETTINGS));
    EXPECT_EQ(window->CurrentPage(), SYSTEM_PAGE_SETTINGS);
    EXPECT_FALSE(Volume().IsWindowVisible());
    EXPECT_TRUE(Settings().IsWindowVisible());
    EXPECT_EQ(window->PageButton(0).GetCheck(), 0);
    EXPECT_EQ(window->PageButton(1).GetCheck(), 1);

    person::ClickOn(window->PageButton(SYSTEM_PAGE_VOLUME));
    EXPECT_TRUE(Volume().IsWindowVisible());
    // The typed "0" was taken as the value 80 and is shown again with its unit, which proves that
    // leaving the page did not reload it from the store.
    EXPECT_EQ(Volume().Value(0), 80);
    EXPECT_EQ(person::TextOf(*Volume().GetDlgItem(kMicMaxEdit)), "0dB");
}

// A plain MFC dialog ends on Enter through OnOK and on Escape through OnCancel. The keys are
// pressed with the focus in a field of either page and on a page button, since a page could pass
// them on to the window that holds it.
TEST_F(SystemWindowTest, EnterAndEscapeCloseNothing)
{
    Open();
    person::ClickOn(*Volume().GetDlgItem(kMicMaxEdit));
    person::Press(Qt::Key_Escape);
    person::ClickOn(window->PageButton(SYSTEM_PAGE_SETTINGS));
    person::Press(Qt::Key_Return);
    person::Press(Qt::Key_Escape);
    person::ClickOn(*Settings().GetDlgItem(IDC_SYS_THRESHOLD_EDIT));
    person::Press(Qt::Key_Return);
    person::Press(Qt::Key_Escape);
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_TRUE(Settings().IsWindowVisible());
    EXPECT_TRUE(boxes.Texts().empty());
}

// Values a device reported out of range, or limits out of order, open the
// window without a box and show the nearest end.
TEST_F(SystemWindowTest, OutOfRangeValuesShowTheNearestEndWithoutABox)
{
    g_systemSettings[8] = 30;   // the largest microphone volume below
    g_systemSettings[9] = 50;   // the smallest
    data->GetOutput(0)->ApplyLinkedLimiter(500, 200, 1);
    Open();
    window->SelectPage(SYSTEM_PAGE_SETTINGS);
    EXPECT_TRUE(boxes.Texts().empty());
    // The threshold stops at 360 for the reported 500, and the attack at 106 for 200.
    EXPECT_EQ(Settings().ThresholdSpin(0).GetPos(), 360);
    EXPECT_EQ(Settings().AttackSpin(0).GetPos(), 106);
    // The smallest volume may not exceed the largest, so the stored 50 shows as 30, the top of the
    // range its partner leaves it.
    EXPECT_EQ(Volume().Spin(1).GetPos(), 30);
}

TEST_F(SystemWindowTest, TheSettingsPageShowsTheWindowsRecord)
{
    // Three different numbers, so that a value landing in the wrong field would be noticed:
    // threshold, attack, and the index of the release choice.
    data->GetOutput(0)->ApplyLinkedLimiter(123, 7, 3);
    Open();
    EXPECT_EQ(Settings().ThresholdSpin(0).GetPos(), 123);
    EXPECT_EQ(Settings().AttackSpin(0).GetPos(), 7);
    EXPECT_EQ(Settings().ReleaseList(0).GetCurSel(), 3);
}

}  // namespace
