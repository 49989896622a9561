// The program dialog's window: what it shows and enables when it opens, how
// the lists choose their entry, and its commands on the computer's files.

#include <unistd.h>

#include "platform/ui/VirtualKeys.h"
#include "presets/PresetJson.h"
#include "res/ProgramDlgIds.h"
#include "tests/app/ProgramDlgFixture.h"
#include "tests/link/view/DialogProbe.h"
#include "tests/support/PersonInput.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorkingFolder.h"

namespace {

constexpr int kDeviceCommands[] = {IDC_PROGRAM_STORE_GROUP, IDC_PROGRAM_RECALL_GROUP, IDC_PROGRAM_DELETE_GROUP,
                                   IDC_PROGRAM_STORE_EFFECT, IDC_PROGRAM_DELETE_EFFECT, IDC_PROGRAM_GROUP_NAME,
                                   IDC_PROGRAM_EFFECT_NAME, IDC_PROGRAM_SET_DEFAULT};

}  // namespace

TEST_F(ProgramDlgTest, OpensOnProgramOneWithTheStoredNamesAndIsTheProgramDialogWhileOpen)
{
    struct Case {
        bool online;
        int chinese;
        const char* caption;
        const char* storeText;
        const char* defaultText;
    };
    const Case cases[] = {
        {false, 0, "Program", "Store", "Store Selected Effect 1&&Scene 1 to Default"},
        {true, 1, "程序", "存储", "存储选择的效果 1 和场景 1 到默认"},
    };
    for (const Case& c : cases) {
        if (c.online) {
            ASSERT_TRUE(ConnectOnline());
        }
        g_langChinese = c.chinese;
        SetName(StoredPreset(1)->presetName, "  First ");
        SetName(StoredPreset(10)->presetName, "Tenth");
        RunDialog([&](CProgramDlg& dialog) {
            EXPECT_EQ(Text(dialog, IDC_PROGRAM_GROUP_NAME), CString("First"));
            EXPECT_EQ(dialog.GroupList().GetItemText(9, 1), CString("Tenth"));
            EXPECT_EQ(dialog.GroupList().GetItemText(9, 0), CString("10"));
            EXPECT_EQ(dialog.EffectList().GetItemCount(), 20);
            EXPECT_EQ(dialog.GroupList().GetNextItem(-1, LVNI_SELECTED), 0);
            EXPECT_EQ(dialog.SelectedGroup(), 1);
            EXPECT_EQ(dialog.SelectedEffect(), 21);
            CString caption;
            dialog.GetWindowText(caption);
            EXPECT_EQ(caption, CString(c.caption));
            EXPECT_EQ(Text(dialog, IDC_PROGRAM_STORE_GROUP), CString(c.storeText));
            EXPECT_EQ(Text(dialog, IDC_PROGRAM_DEFAULT_SELECTED), CString(c.defaultText));
            for (int id : kDeviceCommands)
                EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled() != 0, c.online) << id;
            EXPECT_TRUE(dialog.GetDlgItem(IDC_PROGRAM_STORE_PC)->IsWindowEnabled());
            CRect window;
            dialog.GetWindowRect(&window);
            EXPECT_EQ(window.Width(), 505);
            EXPECT_EQ(window.Height(), 348);
        });
        g_langChinese = 0;
        EXPECT_NE(programDlgWhileOpen, nullptr);
        EXPECT_EQ(g_programDlg, nullptr);
    }
}

TEST_F(ProgramDlgTest, ListKeysChooseTheRowAboutToBeSelectedWithinTheList)
{
    struct Case {
        bool effects;
        int row;  // -1: none selected
        WORD key;
        int expected;
    };
    const Case cases[] = {
        {false, 9, VK_DOWN, 10}, {false, 0, VK_UP, 1}, {false, 4, VK_DOWN, 6}, {false, 4, VK_UP, 4},
        {false, -1, VK_DOWN, 1}, {false, -1, VK_UP, 3}, {true, 19, VK_DOWN, 40}, {true, 0, VK_UP, 21},
        {true, -1, VK_DOWN, 21}, {true, 7, VK_UP, 27},
    };
    RunDialog([&](CProgramDlg& dialog) {
        for (const Case& c : cases) {
            CListCtrl& list = c.effects ? dialog.EffectList() : dialog.GroupList();
            // Start from a known entry: row 2 of each list.
            ClickRow(dialog, list, 2);
            list.SetItemState(-1, 0, LVIS_SELECTED);
            if (c.row >= 0)
                list.SetItemState(c.row, LVIS_SELECTED, LVIS_SELECTED);
            PressKey(dialog, list, c.key);
            EXPECT_EQ(c.effects ? dialog.SelectedEffect() : dialog.SelectedGroup(), c.expected)
                << c.effects << " " << c.row << " " << c.key;
        }
        ClickRow(dialog, dialog.GroupList(), 5);
        EXPECT_EQ(Text(dialog, IDC_PROGRAM_GROUP_NUMBER), CString("6"));
        // A program chosen later leaves the default radio's text as the last effect choice made it.
        EXPECT_EQ(Text(dialog, IDC_PROGRAM_DEFAULT_SELECTED), CString("Store Selected Effect 7&&Scene 3 to Default"));
    });
}

TEST_F(ProgramDlgTest, EnterAndEscapeNeitherPressAButtonNorCloseTheDialog)
{
    EXPECT_EQ(RunDialog([&](CProgramDlg& dialog) {
                  CWnd& recall = *dialog.GetDlgItem(IDC_PROGRAM_RECALL_PC);
                  recall.SetFocus();
                  PressEnterAndEscape(recall);
                  EXPECT_TRUE(dialog.IsWindowVisible());
                  EXPECT_EQ(CWnd::GetFocus(), &dialog);
              }),
              kLeftOpen);
    EXPECT_EQ(fileDialogs, 0);
}

class ProgramDlgFiles : public ProgramDlgTest {
protected:
    void SetUp() override
    {
        ProgramDlgTest::SetUp();
        // The view's file dialogs start in the DataFile folder of the current directory.
        ASSERT_TRUE(inFolder.Entered());
        view->CreateDataFolder();
        view->BuildFileFilters();
    }

    TempFolder folder;
    WorkingFolder inFolder{folder.Path()};
};

TEST_F(ProgramDlgFiles, RecallingAllPresetsFromTheComputerShowsTheirNamesAndOnePresetLeavesTheList)
{
    for (int n = 1; n <= 10; ++n)
        SetName(StoredPreset(n)->presetName, CString::Formatted("File %d", n));
    const CString allPath = folder.Path("DataFile/all.jsah");
    const CString onePath = folder.Path("DataFile/one.jssh");
    CPresetJson files;
    ASSERT_EQ(files.SaveAll(allPath), 1);
    SetName(g_liveImage.presetName, "Single");
    ASSERT_EQ(files.SaveSingle(onePath), 1);
    for (int n = 1; n <= 10; ++n)
        SetName(StoredPreset(n)->presetName, "Before");
    RunDialog([&](CProgramDlg& dialog) {
        Choose(dialog, IDC_PROGRAM_RECALL_ONE_PC, {IDC_PROGRAM_RECALL_ALL_PC});
        filePath = onePath;
        Click(dialog, IDC_PROGRAM_RECALL_PC);
        EXPECT_EQ(dialog.GroupList().GetItemText(3, 1), CString("Before"));
        Choose(dialog, IDC_PROGRAM_RECALL_ALL_PC, {IDC_PROGRAM_RECALL_ONE_PC});
        filePath = allPath;
        Click(dialog, IDC_PROGRAM_RECALL_PC);
        EXPECT_EQ(dialog.GroupList().GetItemText(3, 1), CString("File 4"));
    });
    // The single preset reports the missing device; all presets do not.
    EXPECT_EQ(boxes, std::vector<CString>{CString("Connection failure!")});
    EXPECT_EQ(Text(*view, 1002), CString("all"));
}

TEST_F(ProgramDlgFiles, StoringToTheComputerSavesOnePresetOrReadsAllFromTheDevice)
{
    ASSERT_TRUE(ConnectOnline());
    const CString onePath = folder.Path("DataFile/mine.jssh");
    const CString allPath = folder.Path("DataFile/device.jsah");
    RunDialog([&](CProgramDlg& dialog) {
        Choose(dialog, IDC_PROGRAM_STORE_ONE_PC, {IDC_PROGRAM_STORE_ALL_PC});
        filePath = onePath;
        Click(dialog, IDC_PROGRAM_STORE_PC);
        Choose(dialog, IDC_PROGRAM_STORE_ALL_PC, {IDC_PROGRAM_STORE_ONE_PC});
        filePath = allPath;
        Click(dialog, IDC_PROGRAM_STORE_PC);
        WaitForTransferEnd();
        // The effect choices have no command.
        Choose(dialog, IDC_PROGRAM_STORE_EFFECT_PC, {IDC_PROGRAM_STORE_ALL_PC});
        filePath = folder.Path("DataFile/effect.jssh");
        Click(dialog, IDC_PROGRAM_STORE_PC);
    });
    EXPECT_EQ(access(onePath, F_OK), 0);
    EXPECT_EQ(access(allPath, F_OK), 0);
    EXPECT_NE(access(folder.Path("DataFile/effect.jssh"), F_OK), 0);
    EXPECT_EQ(boxes, std::vector<CString>{});
}

TEST_F(ProgramDlgTest, TheGroupNameTakesAClickAndTypingOnline)
{
    ASSERT_TRUE(ConnectOnline());
    RunDialog([&](CProgramDlg& dialog) {
        // The effect name lies outside the part of the dialog its window shows.
        EXPECT_EQ(person::WritableEdits(dialog).size(), 1u);
        EXPECT_TRUE(person::EditsRefusingTyping(dialog).empty());
    });
}
