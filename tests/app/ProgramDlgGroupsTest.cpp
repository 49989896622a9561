// The programs stored in the device, through the program dialog against the
// simulated device: a store by name and its refusals, a recall, a delete
// asked first, and the transfer box holding the dialog while it works.

#include "app/RT6600Doc.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "platform/ui/MessageBoxes.h"
#include "res/ProgramDlgIds.h"
#include "tests/app/ProgramDlgFixture.h"
#include "tests/link/ImagePattern.h"

namespace {

CKTV_Data& Data() { return *g_mainView->GetDocument()->GetData(); }

CString StoredName(int n) { return FieldToString(StoredPreset(n)->presetName, kNameFieldSize); }

}  // namespace

TEST_F(ProgramDlgTest, StoringAProgramNamesItEverywhereAndTheTransferBoxHoldsTheDialog)
{
    ASSERT_TRUE(ConnectOnline());
    for (int k = 0; k < kOutputCount; ++k) {
        Data().GetOutput(k)->SetGain(20 + k);
        Data().GetOutput(k)->SetDelay(static_cast<WORD>(100 * k));
    }
    bool heldWhileShown = false;
    bool freedAfter = false;
    bool blockedTheDialog = false;
    RunDialog([&](CProgramDlg& dialog) {
        ClickRow(dialog, dialog.GroupList(), 2);
        dialog.SetDlgItemText(IDC_PROGRAM_GROUP_NAME, " Car A ");
        Click(dialog, IDC_PROGRAM_STORE_GROUP);
        EXPECT_EQ(dialog.GroupList().GetItemText(2, 1), CString(" Car A "));
        if (!PumpUntil([this] { return TransferBoxShown(); }))
            return;
        heldWhileShown = !dialog.IsWindowEnabled();
        blockedTheDialog = view->TransferBox()->BlockedWindow() == &dialog;
        freedAfter = WaitForTransferEnd() && dialog.IsWindowEnabled();
    });
    EXPECT_TRUE(heldWhileShown);
    EXPECT_TRUE(blockedTheDialog);
    EXPECT_TRUE(freedAfter);
    // Blanks around a name are kept; lists show names trimmed.
    EXPECT_EQ(CString(reinterpret_cast<const char*>(StoredPreset(3)->presetName)), CString(" Car A "));
    EXPECT_EQ(FieldToString(g_liveImage.presetName, kNameFieldSize), CString("Car A"));
    EXPECT_EQ(Text(*view, 1002), CString("Car A"));
    const DeviceImage stored = Device([](DeviceSimulator& d) { return d.memory.presets[2]; });
    EXPECT_EQ(FieldToString(stored.presetName, kNameFieldSize), CString("Car A"));
    EXPECT_TRUE(SameBlocks(stored, g_liveImage));
    for (int k = 0; k < kOutputCount; ++k) {
        EXPECT_EQ(stored.outputs[k].basic.gain, 20 + k) << k;
        EXPECT_EQ(stored.outputs[k].basic.delay, 100 * k) << k;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramDlgTest, NamesThatCannotBeStoredAreRefusedAndNothingIsSent)
{
    struct Case {
        const char* name;
        const char* message;
        bool emptied;
    };
    const Case cases[] = {
        {"", "The name can not be empty!", false},
        {"    ", "The name can not be all spaces!", true},
        {"Stage", "Have been the same name!", true},
        // Equal in the first 13 bytes is the same name.
        {"LongStageNameA", "Have been the same name!", true},
        // Eight Chinese characters are 16 bytes in the device's code page: no room for the terminator.
        {"一二三四五六七八", "char Len error!", false},
    };
    ASSERT_TRUE(ConnectOnline());
    SetName(StoredPreset(2)->presetName, "Stage");
    SetName(StoredPreset(5)->presetName, "LongStageNameB");
    SetName(StoredPreset(1)->presetName, "Old");
    for (const Case& c : cases) {
        boxes.clear();
        const size_t sentBefore = WritesReceived();
        RunDialog([&](CProgramDlg& dialog) {
            dialog.SetDlgItemText(IDC_PROGRAM_GROUP_NAME, c.name);
            Click(dialog, IDC_PROGRAM_STORE_GROUP);
            EXPECT_EQ(Text(dialog, IDC_PROGRAM_GROUP_NAME), c.emptied ? CString("") : CString(c.name)) << c.name;
            EXPECT_EQ(dialog.GroupList().GetItemText(0, 1), CString("Old")) << c.name;
        });
        PumpFor(100);
        EXPECT_EQ(boxes, std::vector<CString>{CString(c.message)}) << c.name;
        EXPECT_EQ(StoredName(1), CString("Old")) << c.name;
        EXPECT_EQ(WritesReceived(), sentBefore) << c.name;
        EXPECT_FALSE(TransferBoxShown()) << c.name;
    }
}

TEST_F(ProgramDlgTest, StoringUnderItsOwnNameIsAccepted)
{
    ASSERT_TRUE(ConnectOnline());
    SetName(StoredPreset(4)->presetName, "Mine");
    RunDialog([&](CProgramDlg& dialog) {
        ClickRow(dialog, dialog.GroupList(), 3);
        EXPECT_EQ(Text(dialog, IDC_PROGRAM_GROUP_NAME), CString("Mine"));
        Click(dialog, IDC_PROGRAM_STORE_GROUP);
        WaitForTransferEnd();
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Device([](DeviceSimulator& d) { return FieldToString(d.memory.presets[3].presetName, kNameFieldSize); }),
              CString("Mine"));
}

TEST_F(ProgramDlgTest, RecallBringsTheDeviceProgramIntoTheLiveData)
{
    Device([](DeviceSimulator& d) {
        d.memory.presets[3] = d.memory.live;
        for (int k = 0; k < kOutputCount; ++k)
            d.memory.presets[3].outputs[k].basic.gain = static_cast<std::uint16_t>(30 + k);
        std::memcpy(d.memory.presets[3].presetName, "Stage\0", 6);
    });
    ASSERT_TRUE(ConnectOnline());
    EXPECT_EQ(StoredName(4), CString("Stage"));
    RunDialog([&](CProgramDlg& dialog) {
        ClickRow(dialog, dialog.GroupList(), 3);
        Click(dialog, IDC_PROGRAM_RECALL_GROUP);
        EXPECT_EQ(g_deviceOnline, 0);
        PumpUntil([] { return g_deviceOnline == 1; });
        WaitForTransferEnd();
    });
    for (int k = 0; k < kOutputCount; ++k)
        EXPECT_EQ(Data().GetOutput(k)->GetGain(), 30 + k) << k;
    EXPECT_EQ(Text(*view, 1002), CString("Stage"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgramDlgTest, RecallAndDeleteDoNothingWithoutADevice)
{
    SetName(StoredPreset(1)->presetName, "Kept");
    boxAnswers = {IDOK};
    RunDialog([&](CProgramDlg& dialog) {
        Click(dialog, IDC_PROGRAM_RECALL_GROUP);
        Click(dialog, IDC_PROGRAM_DELETE_GROUP);
    });
    // Only the delete's question.
    EXPECT_EQ(boxes, std::vector<CString>{CString("Are you delete this Data?")});
    EXPECT_EQ(StoredName(1), CString("Kept"));
    EXPECT_FALSE(TransferBoxShown());
}

TEST_F(ProgramDlgTest, DeleteAsksOkCancelInEitherLanguageAndOnlyOkDeletes)
{
    struct Case {
        int answer;
        int chinese;
        const char* question;
    };
    const Case cases[] = {
        {IDOK, 0, "Are you delete this Data?"},
        {IDCANCEL, 0, "Are you delete this Data?"},
        {IDOK, 1, "是否删除本组数据?"},
        {IDCANCEL, 1, "是否删除本组数据?"},
    };
    ASSERT_TRUE(ConnectOnline());
    for (const Case& c : cases) {
        SetName(StoredPreset(7)->presetName, "Gone");
        Device([](DeviceSimulator& d) { std::memcpy(d.memory.presets[6].presetName, "Gone\0", 5); });
        g_langChinese = c.chinese;
        boxes.clear();
        boxTypes.clear();
        boxAnswers = {c.answer};
        RunDialog([&](CProgramDlg& dialog) {
            ClickRow(dialog, dialog.GroupList(), 6);
            Click(dialog, IDC_PROGRAM_DELETE_GROUP);
            const CString shown = c.answer == IDOK ? CString("") : CString("Gone");
            EXPECT_EQ(dialog.GroupList().GetItemText(6, 1), shown);
            EXPECT_EQ(Text(dialog, IDC_PROGRAM_GROUP_NAME), shown);
            PumpFor(300);
        });
        g_langChinese = 0;
        EXPECT_EQ(boxes, std::vector<CString>{CString(c.question)});
        EXPECT_EQ(boxTypes, std::vector<UINT>{MB_OKCANCEL});
        const CString expected = c.answer == IDOK ? CString("") : CString("Gone");
        EXPECT_EQ(StoredName(7), expected);
        EXPECT_EQ(Device([](DeviceSimulator& d) { return FieldToString(d.memory.presets[6].presetName, kNameFieldSize); }),
                  expected);
    }
}
