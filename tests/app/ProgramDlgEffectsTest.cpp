// The effect groups and the default setup of the program dialog against the
// simulated device.

#include "platform/ui/MessageBoxes.h"
#include "res/ProgramDlgIds.h"
#include "tests/app/ProgramDlgFixture.h"

namespace {

CString EffectName(int s) { return FieldToString(StoredEffectGroup(s)->name, kNameFieldSize); }

}  // namespace

TEST_F(ProgramDlgTest, StoringAnEffectGroupSendsItsNameAndTheEffectToItsSlot)
{
    ASSERT_TRUE(ConnectOnline());
    SetName(StoredEffectGroup(21)->name, "Hall");
    RunDialog([&](CProgramDlg& dialog) {
        // The list shows no effect names until one is stored here.
        EXPECT_EQ(dialog.EffectList().GetItemText(0, 1), CString(""));
        ClickRow(dialog, dialog.EffectList(), 2);
        EXPECT_EQ(dialog.SelectedEffect(), 23);
        EXPECT_EQ(Text(dialog, IDC_PROGRAM_EFFECT_NUMBER), CString("Effect 3"));
        // Another group's name is refused, its own slot's new name taken.
        dialog.SetDlgItemText(IDC_PROGRAM_EFFECT_NAME, "Hall");
        Click(dialog, IDC_PROGRAM_STORE_EFFECT);
        EXPECT_EQ(Text(dialog, IDC_PROGRAM_EFFECT_NAME), CString(""));
        dialog.SetDlgItemText(IDC_PROGRAM_EFFECT_NAME, "Room");
        Click(dialog, IDC_PROGRAM_STORE_EFFECT);
        EXPECT_EQ(dialog.EffectList().GetItemText(2, 1), CString("Room"));
        WaitForTransferEnd();
    });
    EXPECT_EQ(boxes, std::vector<CString>{CString("Have been the same effect as name!")});
    EXPECT_EQ(EffectName(23), CString("Room"));
    EXPECT_EQ(FieldToString(g_liveImage.effectName, kNameFieldSize), CString("Room"));
    const auto [name, effectWrites] = Device([](DeviceSimulator& d) {
        const auto& received = d.Received();
        const auto writes = std::count_if(received.begin(), received.end(), [](const ReceivedRequest& r) {
            return r.header.operation == FRAME_OP_WRITE && r.header.blockType == BLOCK_EFFECT && r.header.preset == 23;
        });
        return std::pair{FieldToString(d.memory.effectGroups[2].name, kNameFieldSize), writes};
    });
    EXPECT_EQ(name, CString("Room"));
    EXPECT_EQ(effectWrites, 1);
}

TEST_F(ProgramDlgTest, DeletingAnEffectGroupAsksOnlyWhileTheDeviceIsOnline)
{
    struct Case {
        bool online;
        int answer;
        bool deleted;
        size_t questions;
    };
    const Case cases[] = {{false, IDOK, false, 0}, {true, IDCANCEL, false, 1}, {true, IDOK, true, 1}};
    for (const Case& c : cases) {
        if (c.online && !view->IsConnected()) {
            ASSERT_TRUE(ConnectOnline());
        }
        SetName(StoredEffectGroup(40)->name, "Club");
        Device([](DeviceSimulator& d) { std::memcpy(d.memory.effectGroups[19].name, "Club\0", 5); });
        boxes.clear();
        boxTypes.clear();
        boxAnswers = {c.answer};
        RunDialog([&](CProgramDlg& dialog) {
            ClickRow(dialog, dialog.EffectList(), 19);
            Click(dialog, IDC_PROGRAM_DELETE_EFFECT);
            PumpFor(300);
        });
        EXPECT_EQ(boxes.size(), c.questions) << c.online << c.answer;
        if (c.questions) {
            EXPECT_EQ(boxTypes.front(), UINT(MB_OKCANCEL));
        }
        const CString expected = c.deleted ? CString("") : CString("Club");
        EXPECT_EQ(EffectName(40), expected);
        EXPECT_EQ(Device([](DeviceSimulator& d) { return FieldToString(d.memory.effectGroups[19].name, kNameFieldSize); }),
                  expected);
    }
}

TEST_F(ProgramDlgTest, SetDefaultSendsTheChosenSourcesAndNamesProgramTen)
{
    struct Case {
        int chosen;
        int other;
        std::array<BYTE, 2> expected;
    };
    const Case cases[] = {
        {IDC_PROGRAM_DEFAULT_SELECTED, IDC_PROGRAM_DEFAULT_CURRENT, {25, 7}},
        {IDC_PROGRAM_DEFAULT_CURRENT, IDC_PROGRAM_DEFAULT_SELECTED, {0, 0}},
    };
    ASSERT_TRUE(ConnectOnline());
    for (const Case& c : cases) {
        boxes.clear();
        Device([](DeviceSimulator& d) { d.memory.system.defaults = {9, 9}; });
        RunDialog([&](CProgramDlg& dialog) {
            ClickRow(dialog, dialog.EffectList(), 4);
            ClickRow(dialog, dialog.GroupList(), 6);
            // The radio names the effect chosen and the program of that moment.
            EXPECT_EQ(Text(dialog, IDC_PROGRAM_DEFAULT_SELECTED), CString("Store Selected Effect 5&&Scene 1 to Default"));
            Choose(dialog, c.chosen, {c.other});
            Click(dialog, IDC_PROGRAM_SET_DEFAULT);
            PumpUntil([this, &c] { return Device([](DeviceSimulator& d) { return d.memory.system.defaults; }) == c.expected; });
        });
        EXPECT_EQ(Device([](DeviceSimulator& d) { return d.memory.system.defaults; }), c.expected);
        EXPECT_EQ(boxes, std::vector<CString>{CString("Default Setup Success!")});
        EXPECT_EQ(FieldToString(StoredPreset(10)->presetName, kNameFieldSize), CString("Default"));
    }
}

TEST_F(ProgramDlgTest, SetDefaultWithoutALinkClaimsNoSuccess)
{
    RunDialog([&](CProgramDlg& dialog) { Click(dialog, IDC_PROGRAM_SET_DEFAULT); });
    EXPECT_EQ(boxes, std::vector<CString>{CString("Connection failure!")});
}
