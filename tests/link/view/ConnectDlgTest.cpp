// The connection dialog: its texts, the mode it keeps and the port it chooses.

#include <gtest/gtest.h>

#include "link/LinkModeKept.h"
#include "link/view/ConnectDlg.h"
#include "link/view/ConnectDlgRun.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "platform/ui/ComboBox.h"
#include "res/LinkDialogIds.h"
#include "tests/link/view/DialogProbe.h"
#include "tests/link/view/PortFixtures.h"
#include "tests/platform/ui/ModalAnswers.h"

namespace {

// The dialog is a member, so a test can read its choices after the run has ended and can run the
// same object again.
class ConnectDialog : public ::testing::Test {
protected:
    void TearDown() override
    {
        // These globals outlive a test, so they are put back here and no test inherits the mode,
        // language or port of the one before.
        g_linkMode = LINK_USB;
        g_linkModeKept = 0;
        g_langChinese = 0;
        g_comPortName = "NULL";
    }

    // Runs the dialog from the mode in use; `drive` acts on it and answers.
    int Run(LinkMode inUse, const std::function<int(CConnectDlg&)>& drive)
    {
        // The mode has to be set before DoModal, since the dialog takes its checked radio button
        // from it when it opens.
        g_linkMode = inUse;
        // The answerer is called while the dialog is open. What `drive` returns ends the run,
        // unless `drive` has already ended it by clicking a button.
        ScopedAnswerer answerer([&](const ModalRequest&) { return ModalAnswer::Button(drive(dialog)); });
        return static_cast<int>(dialog.DoModal());
    }

    CConnectDlg dialog;
};

}  // namespace

TEST_F(ConnectDialog, ShowsItsTextsInBothLanguages)
{
    const Texts texts[] = {
        {0, "Link", "联机"},
        {IDOK, "Link", "联机"},
        {IDC_CONNECT_USB, "Use the USB connect to the device", "使用USB连接到设备"},
        {IDC_CONNECT_WIFI, "Use the WIFI connect to the device", "使用WIFI无线连接到设备"},
        {IDC_CONNECT_COM, "Use the COM connect to the device", "使用COM连接到设备"},
    };
    for (const int chinese : {0, 1}) {
        g_langChinese = chinese;
        // A new dialog is made for each language, after the language is set, so no text can be
        // left over from the pass before.
        CConnectDlg shown;
        shown.SetPortLister(Ports({}));
        ScopedAnswerer answerer([&](const ModalRequest&) {
            ExpectTexts(shown, texts, chinese);
            return ModalAnswer::Button(IDCANCEL);
        });
        shown.DoModal();
    }
}

TEST_F(ConnectDialog, TheModeInUseIsCheckedAndOnlyComEnablesThePortList)
{
    dialog.SetPortLister(Ports({{"ttyS0", 0}}));
    for (const LinkMode mode : {LINK_USB, LINK_WIFI, LINK_COM}) {
        Run(mode, [&](CConnectDlg& d) {
            // Indexing by mode relies on LINK_USB, LINK_WIFI and LINK_COM being 0, 1 and 2, in the
            // order of this array.
            const int radios[] = {IDC_CONNECT_USB, IDC_CONNECT_WIFI, IDC_CONNECT_COM};
            EXPECT_EQ(d.GetCheckedRadioButton(IDC_CONNECT_USB, IDC_CONNECT_COM), radios[mode]);
            EXPECT_EQ(d.GetDlgItem(IDC_CONNECT_PORTS)->IsWindowEnabled(), mode == LINK_COM) << mode;
            // The two clicks follow whatever the starting mode was, so the list must react to the
            // choice and not just to the state at opening.
            Click(d, IDC_CONNECT_COM);
            EXPECT_TRUE(d.GetDlgItem(IDC_CONNECT_PORTS)->IsWindowEnabled());
            Click(d, IDC_CONNECT_WIFI);
            EXPECT_FALSE(d.GetDlgItem(IDC_CONNECT_PORTS)->IsWindowEnabled());
            return IDCANCEL;
        });
    }
}

TEST_F(ConnectDialog, OkKeepsTheLinkOnlyWhenTheModeStaysAndCancelChangesNothing)
{
    dialog.SetPortLister(Ports({{"ttyS0", 0}}));
    const auto chooseCom = [](CConnectDlg& d) {
        // The check mark is moved without sending a click, so OK has to read the mode from the
        // radio buttons themselves.
        d.CheckRadioButton(IDC_CONNECT_USB, IDC_CONNECT_COM, IDC_CONNECT_COM);
        Click(d, IDOK);
        return IDCANCEL;  // not reached: OK has ended the run
    };
    // USB to COM is a change, so the kept flag is 0; the second run goes from COM to COM and sets
    // it to 1.
    EXPECT_EQ(Run(LINK_USB, chooseCom), IDOK);
    EXPECT_EQ(g_linkMode, LINK_COM);
    EXPECT_EQ(g_linkModeKept, 0);

    EXPECT_EQ(Run(LINK_COM, chooseCom), IDOK);
    EXPECT_EQ(g_linkMode, LINK_COM);
    EXPECT_EQ(g_linkModeKept, 1);

    // 7 is neither of the values seen after OK, so finding it again shows that Cancel did not
    // write the flag at all.
    g_linkModeKept = 7;
    EXPECT_EQ(Run(LINK_WIFI, [](CConnectDlg& d) {
        d.CheckRadioButton(IDC_CONNECT_USB, IDC_CONNECT_COM, IDC_CONNECT_USB);
        return IDCANCEL;
    }), IDCANCEL);
    EXPECT_EQ(g_linkMode, LINK_WIFI);
    EXPECT_EQ(g_linkModeKept, 7);
}

TEST_F(ConnectDialog, ThePortFallsBackToTheFirstUsbPortAndFollowsTheSelection)
{
    dialog.SetPortLister(Ports({{"ttyS0", 0}, {"ttyUSB0", 1}, {"ttyUSB1", 1}}));
    Run(LINK_COM, [](CConnectDlg& d) {
        EXPECT_STREQ(d.GetPortName().c_str(), "ttyUSB0");
        auto& list = static_cast<CComboBox&>(*d.GetDlgItem(IDC_CONNECT_PORTS));
        EXPECT_EQ(list.GetCount(), 3);
        // ttyS0 at position 0 is not a USB port, so the choice falls on position 1, the first of
        // the two that are.
        EXPECT_EQ(list.GetCurSel(), 1);
        list.SetCurSel(2);
        // SetCurSel does not notify the dialog, so the test sends the message that a user's
        // selection would cause.
        Notify(d, IDC_CONNECT_PORTS, CBN_SELCHANGE);
        return IDOK;
    });
    EXPECT_STREQ(dialog.GetPortName().c_str(), "ttyUSB1");

    // The port chosen before is chosen again while it is there.
    Run(LINK_COM, [](CConnectDlg& d) {
        // The fallback alone would give ttyUSB0 here. Getting ttyUSB1 shows that the choice of the
        // first run was remembered by the dialog object.
        EXPECT_STREQ(d.GetPortName().c_str(), "ttyUSB1");
        return IDOK;
    });
}

TEST_F(ConnectDialog, WithoutPortsOrWhenListingFailsThePortIsNull)
{
    // The failing lister adds ttyS0 before it throws, so a count of one "NULL" entry also shows
    // that a half-filled list is dropped.
    for (const PortLister& lister : {Ports({}), FailingPorts()}) {
        CConnectDlg shown;
        shown.SetPortLister(lister);
        g_linkMode = LINK_COM;
        ScopedAnswerer answerer([&](const ModalRequest&) {
            auto& list = static_cast<CComboBox&>(*shown.GetDlgItem(IDC_CONNECT_PORTS));
            EXPECT_EQ(list.GetCount(), 1);
            CString entry;
            list.GetLBText(0, entry);
            EXPECT_STREQ(entry.c_str(), "NULL");
            return ModalAnswer::Button(IDOK);
        });
        shown.DoModal();
        EXPECT_STREQ(shown.GetPortName().c_str(), "NULL");
    }
}

TEST_F(ConnectDialog, RunningItOpensTheChosenPortOnlyAfterOkWithCom)
{
    // The last case separates the answer from the radio button: COM is checked, but after Cancel
    // the port name must stay as it was.
    struct Case {
        int radio;
        int answer;
        const char* portAfter;
    };
    const Case cases[] = {
        {IDC_CONNECT_COM, IDOK, "/dev/ttyUSB1"},
        {IDC_CONNECT_USB, IDOK, "NULL"},
        {IDC_CONNECT_WIFI, IDOK, "NULL"},
        {IDC_CONNECT_COM, IDCANCEL, "NULL"},
    };
    for (const Case& c : cases) {
        // The first case leaves "/dev/ttyUSB1" behind, which would make the following cases fail
        // without this reset.
        g_comPortName = "NULL";
        CConnectDlg shown;
        shown.SetPortLister(Ports({{"ttyS0", 0}, {"ttyUSB1", 1}}));
        ScopedAnswerer answerer([&](const ModalRequest&) {
            shown.CheckRadioButton(IDC_CONNECT_USB, IDC_CONNECT_COM, c.radio);
            // For OK the click goes through the dialog's own handler and ends the run; the
            // returned answer matters for Cancel.
            if (c.answer == IDOK)
                Click(shown, IDOK);
            return ModalAnswer::Button(c.answer);
        });
        EXPECT_EQ(RunConnectDlg(shown), c.answer) << c.radio;
        EXPECT_STREQ(g_comPortName.c_str(), c.portAfter) << c.radio;
    }
}
