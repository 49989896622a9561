// The device-id dialog: its texts, its two id lists, and keys that never close it.

#include <gtest/gtest.h>

#include <algorithm>

#include "link/ReplyState.h"
#include "link/view/DeviceDlg.h"
#include "model/DeviceFrame.h"
#include "model/SessionFlags.h"
#include "platform/ui/ComboBox.h"
#include "res/LinkDialogIds.h"
#include "tests/link/view/DialogProbe.h"
#include "tests/platform/ui/ModalAnswers.h"

namespace {

// Gives the list's texts in the order shown. The cast is unchecked, so the id must belong to a
// combo box.
std::vector<std::string> Entries(const CWnd& dialog, int id)
{
    const auto& list = static_cast<const CComboBox&>(*dialog.GetDlgItem(id));
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        entries.emplace_back(text.c_str());
    }
    return entries;
}

// The result is a position counted from 0, not a device id: in the full list, id 42 stands at
// position 41.
int Selected(const CWnd& dialog, int id)
{
    return static_cast<const CComboBox&>(*dialog.GetDlgItem(id)).GetCurSel();
}

// The scan table as the program starts: every id found.
void ResetScanTable()
{
    // Slot i holds id i + 1, so slot 6 holds 7. A slot set to 0 stands for an id that was not
    // found.
    for (size_t i = 0; i < g_deviceScanIds.size(); ++i)
        g_deviceScanIds[i] = static_cast<WORD>(i + 1);
}

// The scan table is shared by the whole process, so it is refilled both before and after a test; a
// test may then empty it freely.
class DeviceDialog : public ::testing::Test {
protected:
    void SetUp() override { ResetScanTable(); }
    void TearDown() override
    {
        ResetScanTable();
        g_deviceId = 1;
        g_langChinese = 0;
    }

    int Run(const std::function<int(CDeviceDlg&)>& drive)
    {
        ScopedAnswerer answerer([&](const ModalRequest&) { return ModalAnswer::Button(drive(dialog)); });
        return static_cast<int>(dialog.DoModal());
    }

    CDeviceDlg dialog;
};

}  // namespace

TEST_F(DeviceDialog, ShowsItsTextsInBothLanguages)
{
    const Texts texts[] = {
        {0, "Device", "设备"},
        {IDOK, "OK", "确定"},
        {IDC_DEVICE_CHANGE, "Change Current Device ID", "改变当前设备ID"},
        {IDC_DEVICE_CONNECT, "Re_Connect To Device", "连接设备"},
    };
    for (const int chinese : {0, 1}) {
        g_langChinese = chinese;
        // The dialog is made after the language is set, and anew for each pass, so it cannot show
        // the texts of the other language.
        CDeviceDlg shown;
        ScopedAnswerer answerer([&](const ModalRequest&) {
            ExpectTexts(shown, texts, chinese);
            return ModalAnswer::Button(IDCANCEL);
        });
        shown.DoModal();
    }
}

TEST_F(DeviceDialog, ListsEveryIdAndProposesOneOtherThanTheDevicesOwn)
{
    // The proposal is the lowest id that differs from the device's own: device 1 gets 2, while
    // devices 2 and 250 both get 1.
    for (const auto& [deviceId, expected] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{250, 1}}) {
        const int proposed = expected;  // a lambda may not capture a structured binding in clang 14
        g_deviceId = static_cast<BYTE>(deviceId);
        CDeviceDlg shown;
        ScopedAnswerer answerer([&](const ModalRequest&) {
            const std::vector<std::string> ids = Entries(shown, IDC_DEVICE_NEW_ID);
            EXPECT_EQ(ids.size(), 250u);
            EXPECT_EQ(ids.front(), "1");
            EXPECT_EQ(ids.back(), "250");
            // Ids start at 1 and positions at 0, so a proposed id of 2 is selected at position 1.
            EXPECT_EQ(Selected(shown, IDC_DEVICE_NEW_ID), proposed - 1);
            // The whole table answers right after start-up.
            EXPECT_EQ(Entries(shown, IDC_DEVICE_CONNECT_ID), ids);
            return ModalAnswer::Button(IDOK);
        });
        shown.DoModal();
        EXPECT_EQ(shown.GetNewId(), proposed);
        // The connect list does not leave out the device's own id: it starts at 1 even when the
        // device is 1.
        EXPECT_EQ(shown.GetConnectId(), 1);
        // The radio buttons were not touched, so this is the action the dialog starts with.
        EXPECT_EQ(shown.GetAction(), CDeviceDlg::ACTION_CHANGE_ID);
    }
}

TEST_F(DeviceDialog, TheConnectListHoldsOnlyTheFoundIdsAndTheChoicesComeBack)
{
    // All slots are emptied first, so the two set below are the whole list. They keep their places
    // in the table, slot 6 for id 7 and slot 199 for id 200.
    std::for_each(g_deviceScanIds.begin(), g_deviceScanIds.end(), [](auto& id) { id = 0; });
    g_deviceScanIds[6] = 7;
    g_deviceScanIds[199] = 200;
    Run([](CDeviceDlg& d) {
        EXPECT_EQ(Entries(d, IDC_DEVICE_CONNECT_ID), (std::vector<std::string>{"7", "200"}));
        EXPECT_EQ(d.GetConnectId(), 7);
        // Position 1 of the shortened list is id 200, not id 2, so the dialog must take the id
        // from the entry and not from its position.
        static_cast<CComboBox&>(*d.GetDlgItem(IDC_DEVICE_CONNECT_ID)).SetCurSel(1);
        Notify(d, IDC_DEVICE_CONNECT_ID, CBN_SELCHANGE);
        // The list of new ids is still complete, so position 41 means id 42.
        static_cast<CComboBox&>(*d.GetDlgItem(IDC_DEVICE_NEW_ID)).SetCurSel(41);
        Notify(d, IDC_DEVICE_NEW_ID, CBN_SELCHANGE);
        // No click is sent for the radio button, so the action has to be read from the check mark
        // at OK.
        d.CheckRadioButton(IDC_DEVICE_CHANGE, IDC_DEVICE_CONNECT, IDC_DEVICE_CONNECT);
        Click(d, IDOK);
        return IDCANCEL;  // not reached: OK has ended the run
    });
    // The ids are read after the run, so they must be kept in the dialog object and not only in
    // its controls.
    EXPECT_EQ(dialog.GetConnectId(), 200);
    EXPECT_EQ(dialog.GetNewId(), 42);
    EXPECT_EQ(dialog.GetAction(), CDeviceDlg::ACTION_CONNECT);
}

TEST_F(DeviceDialog, AnEmptyScanLeavesNothingToConnectTo)
{
    std::for_each(g_deviceScanIds.begin(), g_deviceScanIds.end(), [](auto& id) { id = 0; });
    Run([](CDeviceDlg& d) {
        EXPECT_TRUE(Entries(d, IDC_DEVICE_CONNECT_ID).empty());
        return IDOK;
    });
    // 0 is not an id in the list, so a caller can tell that there was nothing to choose.
    EXPECT_EQ(dialog.GetConnectId(), 0);
}

TEST_F(DeviceDialog, EnterAndEscapeNeverCloseIt)
{
    // IDNO is neither OK nor Cancel, so getting it back shows that the run lasted until the test
    // answered it.
    EXPECT_EQ(Run([](CDeviceDlg& d) {
        // A list, a push button and a radio button each get the keys in turn, since a control may
        // handle Enter in its own way.
        for (const int id : {IDC_DEVICE_NEW_ID, IDOK, IDC_DEVICE_CHANGE}) {
            d.GetDlgItem(id)->SetFocus();
            PressEnterAndEscape(*d.GetDlgItem(id));
            EXPECT_TRUE(d.IsWindowVisible()) << id;
            // The keys also move the focus from the control to the dialog, which is why each round
            // sets the focus again.
            EXPECT_EQ(CWnd::GetFocus(), &d);
        }
        return IDNO;
    }), IDNO);
}
