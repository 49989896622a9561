// Dialogs from templates: data exchange both ways, the dialog manager's keys,
// subclassed controls, and the modal run with its owner disabled.

#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/platform/ui/ModalAnswers.h"
#include "tests/platform/ui/TestTemplates.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Takes only digits, as a filtered field of the program does.
class DigitsEdit : public CEdit {
protected:
    // Drops a character by not handing it to CEdit. This filters typing only: text set by
    // SetWindowText does not come through here.
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        if ((nChar >= '0' && nChar <= '9') || nChar == VK_BACK)
            CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

// OnChar is reached through this map and not as a virtual function; without the entry the filter
// would never run.
BEGIN_MESSAGE_MAP(DigitsEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

class SettingsDlg : public CDialog {
public:
    explicit SettingsDlg(CWnd* parent = nullptr) : CDialog(kSettingsTemplate, parent) {}
    // The members hold the values shown when the dialog opens and receive the user's values on OK.
    int m_gain = 7;
    int m_enabled = 1;
    // The index of the selected combo box item, counted from 0.
    int m_level = 2;
    // The index of the checked radio button within its group: 0 for kUsbRadio, 1 for kWifiRadio.
    int m_link = 0;
    DigitsEdit m_edit;
    CSpinButtonCtrl m_spin;
    // Whether Enter and Esc are kept from the dialog manager, as the program's
    // pages and dialogs do: the focus moves to the dialog instead.
    bool keepEnterAndEscape = false;

    BOOL OnInitDialog() override
    {
        // Must come first: the base class runs the data exchange that attaches m_spin to its
        // control, and the calls below need that window.
        CDialog::OnInitDialog();
        m_spin.SetRange32(0, 100);
        m_spin.SetPos32(m_gain);
        // TRUE leaves the initial focus to the dialog manager, which gives it to the first tab
        // stop.
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (keepEnterAndEscape && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
            SetFocus();
            // FALSE lets the key go on to its window as usual. Since the base class is not called,
            // the dialog manager never gets to turn it into OK or Cancel.
            return FALSE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    // Runs in both directions, with pDX telling which. The controls are attached before any value
    // is moved, so that m_edit already stands for its control when the text is exchanged.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kGainEdit, m_edit);
        DDX_Control(pDX, kGainSpin, m_spin);
        DDX_Text(pDX, kGainEdit, m_gain);
        DDX_Check(pDX, kEnabledCheck, m_enabled);
        DDX_CBIndex(pDX, kLevelCombo, m_level);
        DDX_Radio(pDX, kUsbRadio, m_link);
    }
};

CString ItemText(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// The id must exist in the dialog, as the result of GetDlgItem is dereferenced.
QWidget* Item(CWnd& dialog, int id)
{
    return WidgetOf(*dialog.GetDlgItem(id));
}

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

}  // namespace

TEST(Dialog, DataExchangeWritesTheMembersIntoTheControlsAndReadsThemBackOnOk)
{
    SettingsDlg dialog;
    // The answerer is called from within DoModal, when the controls exist and are filled. It plays
    // the user and then says how the modal run goes on.
    ScopedAnswerer answerer([&](const ModalRequest& request) {
        EXPECT_EQ(request.kind, ModalKind::Dialog);
        EXPECT_EQ(request.dialog, &dialog);
        EXPECT_EQ(ItemText(dialog, kGainEdit), "7");
        EXPECT_EQ(dialog.IsDlgButtonChecked(kEnabledCheck), BST_CHECKED);
        EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(kLevelCombo))->GetCurSel(), 2);
        EXPECT_EQ(dialog.IsDlgButtonChecked(kUsbRadio), BST_CHECKED);
        // The hidden radio of the group is part of it all the same.
        EXPECT_EQ(dialog.GetCheckedRadioButton(kUsbRadio, kComRadio), kUsbRadio);
        // The user: the spin's buddy arrow, a click on the check box, the second radio.
        dialog.m_edit.SetFocus();
        // Up in the edit moves the spin from the position 7 that OnInitDialog gave it to 8.
        Press(Item(dialog, kGainEdit), Qt::Key_Up);
        QTest::mouseClick(Item(dialog, kEnabledCheck), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QTest::mouseClick(Item(dialog, kWifiRadio), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        // Sent, not posted, so OK is handled before the answerer returns; DoModal must still
        // report it.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return ModalAnswer::Run();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_gain, 8);
    EXPECT_EQ(dialog.m_enabled, 0);
    EXPECT_EQ(dialog.m_level, 2);
    EXPECT_EQ(dialog.m_link, 1);
    // The member objects are let go with the window.
    EXPECT_EQ(dialog.m_edit.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(Dialog, ABadNumberKeepsTheDialogOpenAndTellsTheUser)
{
    SettingsDlg dialog;
    ScopedAnswerer answerer([&](const ModalRequest& request) {
        // The failed exchange opens a message box while the dialog's own request is still being
        // answered, so this lambda is entered a second time.
        if (request.kind == ModalKind::MessageBox)
            return ModalAnswer::Button(IDOK);
        // Setting the text directly goes round the digit filter and puts a bad number into the
        // field.
        dialog.GetDlgItem(kGainEdit)->SetWindowText("12x");
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(dialog.IsWindowVisible());
        // The focus goes back to the field that could not be read.
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kGainEdit));
        return ModalAnswer::Button(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The first request is the dialog itself, the second the message box.
    ASSERT_EQ(answerer.asked.size(), 2u);
    EXPECT_EQ(answerer.asked[1].kind, ModalKind::MessageBox);
    EXPECT_EQ(answerer.asked[1].text, "Please enter an integer.");
    // Neither the failed OK nor Cancel may change the member.
    EXPECT_EQ(dialog.m_gain, 7);
}

TEST(Dialog, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    for (const auto& [pressed, expected] : {std::pair{Qt::Key_Return, IDOK}, std::pair{Qt::Key_Escape, IDCANCEL}}) {
        const Qt::Key key = pressed;  // a lambda may not capture a structured binding (C++17 rules in clang 14)
        SettingsDlg dialog;
        ScopedAnswerer answerer([&](const ModalRequest&) {
            dialog.m_edit.SetFocus();
            // The key goes to the edit, not to a button, so only the dialog manager can turn it
            // into a command.
            Press(Item(dialog, kGainEdit), key);
            return ModalAnswer::Run();
        });
        EXPECT_EQ(dialog.DoModal(), expected);
    }
}

TEST(Dialog, AWindowThatKeepsEnterAndEscapeFromTheDialogManagerStaysOpen)
{
    SettingsDlg dialog;
    dialog.keepEnterAndEscape = true;
    ScopedAnswerer answerer([&](const ModalRequest&) {
        dialog.m_edit.SetFocus();
        Press(Item(dialog, kGainEdit), Qt::Key_Return);
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), &dialog);
        // Goes to the dialog itself, which took the focus on the key before.
        Press(WidgetOf(dialog), Qt::Key_Escape);
        EXPECT_TRUE(dialog.IsWindowVisible());
        // Differs from what Enter or Escape would give, so the result shows that neither of them
        // ended the dialog.
        return ModalAnswer::Button(IDNO);
    });
    EXPECT_EQ(dialog.DoModal(), IDNO);
}

TEST(Dialog, TabFollowsTheTemplateOrderOfTabStopsAndArrowsMoveInTheGroup)
{
    SettingsDlg dialog;
    ScopedAnswerer answerer([&](const ModalRequest&) {
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kGainEdit));  // the first tab stop
        // The radio group counts as one stop, entered at its checked button, and after Cancel the
        // round starts again at the edit.
        const int forward[] = {kEnabledCheck, kLevelCombo, kUsbRadio, IDOK, IDCANCEL, kGainEdit};
        for (int id : forward) {
            // Looks up the focus anew for each step, so that the key starts from where the last
            // one led.
            Press(WidgetOf(*CWnd::GetFocus()), Qt::Key_Tab);
            EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(id)) << "expected " << id;
        }
        Press(WidgetOf(*CWnd::GetFocus()), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDCANCEL));
        // Down from the first radio: the second, checked; then round past the hidden one.
        dialog.GetDlgItem(kUsbRadio)->SetFocus();
        Press(Item(dialog, kUsbRadio), Qt::Key_Down);
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kWifiRadio));
        EXPECT_EQ(dialog.IsDlgButtonChecked(kWifiRadio), BST_CHECKED);
        EXPECT_EQ(dialog.IsDlgButtonChecked(kUsbRadio), BST_UNCHECKED);
        Press(Item(dialog, kWifiRadio), Qt::Key_Down);
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(kUsbRadio));
        return ModalAnswer::Button(IDCANCEL);
    });
    dialog.DoModal();
}

TEST(Dialog, TheSubclassingMemberSeesTheControlsMessagesFirst)
{
    SettingsDlg dialog;
    ScopedAnswerer answerer([&](const ModalRequest&) {
        // The handle must lead to the member object and not to a temporary wrapper, or its message
        // map would not be used.
        EXPECT_EQ(CWnd::FromHandle(dialog.GetDlgItem(kGainEdit)->m_hWnd), &dialog.m_edit);
        dialog.m_edit.SetWindowText("");
        dialog.m_edit.SetFocus();
        // Typed key by key, so the x passes through DigitsEdit::OnChar and is dropped.
        QTest::keyClicks(Item(dialog, kGainEdit), "4x2");
        EXPECT_EQ(ItemText(dialog, kGainEdit), "42");
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
        return ModalAnswer::Run();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_gain, 42);
}

TEST(Dialog, TheModalLoopRunsTimersAndPostedMessagesWithTheOwnerDisabled)
{
    RecordingWnd owner;
    CreatePopup(owner);
    SettingsDlg dialog(&owner);
    ScopedAnswerer answerer([&](const ModalRequest& request) {
        EXPECT_EQ(request.owner, owner.m_hWnd);
        EXPECT_FALSE(owner.IsWindowEnabled());
        // A posted message waits in the queue until the modal loop takes it out, so the count at
        // the end proves that the loop ran.
        owner.PostMessage(WM_TEST_CUSTOM, 3, 0);
        // The callback captures nothing and finds the dialog by its window handle. No button is
        // pressed here, so IDYES can only come from this timer.
        dialog.SetTimer(1, 20, [](HWND hwnd, UINT, UINT_PTR, DWORD) {
            static_cast<CDialog*>(CWnd::FromHandle(hwnd))->EndDialog(IDYES);
        });
        return ModalAnswer::Run();
    });
    EXPECT_EQ(dialog.DoModal(), IDYES);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(owner.Count(WM_TEST_CUSTOM), 1u);
}

// An exchange looks its controls up once; one that goes or takes another id
// during it is found as it is then.
TEST(Dialog, AnExchangeFindsTheControlsAsTheyAreWhenItAsks)
{
    RecordingWnd frame;
    CreatePopup(frame, 1300, 700);
    CDialog form(kFormTemplate, &frame);
    ASSERT_TRUE(form.CreateIndirect(&kFormTemplate, &frame));
    // FALSE is the direction from the members to the controls. One exchange object is used
    // throughout, so whatever it remembers has to keep up with the changes below.
    CDataExchange exchange(&form, FALSE);
    const HWND first = exchange.PrepareCtrl(1000);
    ASSERT_NE(first, nullptr);
    // The template's control gives up its id to one the code adds.
    CWnd added;
    added.Create(nullptr, "added", WS_CHILD, CRect(0, 0, 0, 0), &form, 2000);
    // Changes the id after it has been looked up: 1000 must now find nothing and 3000 the same
    // window.
    CWnd::FromHandle(first)->SetDlgCtrlID(3000);
    EXPECT_EQ(exchange.PrepareCtrl(1000), nullptr);
    EXPECT_EQ(exchange.PrepareCtrl(3000), first);
    // This window was created after the first lookup and must be found all the same.
    EXPECT_EQ(exchange.PrepareCtrl(2000), added.m_hWnd);
    added.DestroyWindow();
    // A destroyed control must not be returned from an earlier lookup.
    EXPECT_EQ(exchange.PrepareCtrl(2000), nullptr);
}

TEST(Dialog, AModelessChildBuildsItsControlsAndTheTemplateControlWinsTheId)
{
    RecordingWnd frame;
    CreatePopup(frame, 1300, 700);
    CDialog form(kFormTemplate, &frame);
    ASSERT_TRUE(form.CreateIndirect(&kFormTemplate, &frame));
    form.ShowWindow(SW_SHOW);
    // A window the code adds later with the same id, as the message-box host is.
    CWnd host;
    // Takes the id 1000 that a template control already has. The lookup below must go on finding
    // the older one.
    host.Create(nullptr, "host", WS_CHILD, CRect(0, 0, 0, 0), &form, 1000);
    char name[32];
    // The class name tells the two apart: the template's control is a Static.
    GetClassName(form.GetDlgItem(1000)->m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "Static");
    EXPECT_NE(form.GetDlgItem(1000), &host);
    EXPECT_EQ(form.GetParent(), &frame);
}
