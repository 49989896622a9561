// A click gives the focus to the control kinds the system gives it to, in
// the control's own button-down handling: a parent that takes the focus in
// PreTranslateMessage on every press (as the main view does) loses it again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/ComboBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// Takes the focus on every left-button press before the control sees it.
class FocusTakingParent : public CWnd {
public:
    // Turned off where the focus should stay where the test put it until the control itself takes
    // it.
    bool takeFocus = true;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (takeFocus && pMsg->message == WM_LBUTTONDOWN)
            SetFocus();
        // FALSE lets the press go on to the control. The control thus handles it after the focus
        // has moved to the parent, and has to take it back.
        return FALSE;
    }
};

// Where the focus must be after the click. Nowhere means that the click itself moves nothing, so
// the focus stays with whoever held it when the control got the press.
enum class Goes { ToControl, Nowhere, ToBuddy };

// The style is added to the child, visible and tab-stop styles that the test gives to all kinds.
struct KindCase {
    const char* name;
    const char* windowClass;
    DWORD style;
    Goes focus;
};

constexpr DWORD kEditBox = WS_BORDER | ES_AUTOHSCROLL;

// The window class alone does not decide: a Button takes the focus as a push button but not as a
// group box, and a tab control loses it through TCS_FOCUSNEVER.
const KindCase kKinds[] = {
    {"edit", "Edit", kEditBox, Goes::ToControl},
    {"read-only edit", "Edit", kEditBox | ES_READONLY, Goes::ToControl},
    {"multi-line edit", "Edit", WS_BORDER | ES_MULTILINE, Goes::ToControl},
    {"push button", "Button", BS_PUSHBUTTON, Goes::ToControl},
    {"check box", "Button", BS_AUTOCHECKBOX, Goes::ToControl},
    {"radio button", "Button", BS_AUTORADIOBUTTON, Goes::ToControl},
    {"owner-drawn button", "Button", BS_OWNERDRAW, Goes::ToControl},
    {"group box", "Button", BS_GROUPBOX, Goes::Nowhere},
    {"drop-down combo's edit", "ComboBox", CBS_DROPDOWN, Goes::ToControl},
    {"list box", "ListBox", WS_BORDER | LBS_NOTIFY, Goes::ToControl},
    {"report list", "SysListView32", WS_BORDER | LVS_REPORT, Goes::ToControl},
    {"tab control", "SysTabControl32", 0, Goes::ToControl},
    {"tab control that never takes it", "SysTabControl32", TCS_FOCUSNEVER, Goes::Nowhere},
    {"static that notifies", "Static", SS_NOTIFY, Goes::Nowhere},
    {"static", "Static", 0, Goes::Nowhere},
    {"progress bar", "msctls_progress32", 0, Goes::Nowhere},
    {"spin with a buddy edit", "msctls_updown32", 0, Goes::ToBuddy},
};

class ClickFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreatePopup(parent, 320, 200);
        // A neutral place for the focus, at the bottom of the parent and clear of the controls
        // under test, which are created above it.
        elsewhere.CreateEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | kEditBox, CRect(10, 160, 100, 180), &parent, 900);
        ProcessEvents();
    }

    // A press and release where a person would click the control, sent to
    // the top-level window so that Qt finds the widget under the point.
    void ClickAt(QWidget* widget, QPoint point)
    {
        QWidget* top = widget->window();
        // The click goes to the window handle, so the widget's own point has to be turned into a
        // point of the top-level window first.
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, point));
        ProcessEvents();
    }

    // Where the control of the case is clicked: on its first tab, the upper
    // arrow of a spin, the middle of the others.
    QPoint ClickPoint(CWnd& control, const KindCase& kind)
    {
        QWidget* widget = WidgetOf(control);
        // Compared as a std::string, because comparing the two char pointers would compare
        // addresses and not text.
        if (std::string(kind.windowClass) == "SysTabControl32") {
            CRect item;
            // The rectangle is that of the first tab, so a tab must have been inserted before the
            // click point is asked for.
            static_cast<CTabCtrl&>(control).GetItemRect(0, &item);
            return QPoint(item.CenterPoint().x, item.CenterPoint().y);
        }
        // A quarter of the way down falls in the upper half, on the up arrow. The exact middle
        // would be the border between the two arrows.
        if (std::string(kind.windowClass) == "msctls_updown32")
            return QPoint(widget->width() / 2, widget->height() / 4);
        return widget->rect().center();
    }

    // Declared before elsewhere, so that the child window object is destroyed before its parent.
    FocusTakingParent parent;
    CWnd elsewhere;
};

TEST_F(ClickFocus, EveryKindTheSystemFocusesOnAClickTakesTheFocusBackFromItsParent)
{
    // The two passes tell apart a control that takes the focus back from its parent and one that
    // takes it from an unrelated window. For the kinds that take no focus they also expect
    // different holders.
    for (const bool parentTakesFocus : {true, false}) {
        parent.takeFocus = parentTakesFocus;
        for (const KindCase& kind : kKinds) {
            SCOPED_TRACE(std::string(kind.name) + (parentTakesFocus ? ", parent takes the focus" : ""));
            CWnd control;
            ASSERT_TRUE(control.CreateEx(0, kind.windowClass, "Text", WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind.style,
                                         CRect(10, 10, 130, 90), &parent, 100));
            CWnd buddy;
            // The spin passes the focus to its buddy, so the buddy must exist and be tied to it
            // before the click.
            if (kind.focus == Goes::ToBuddy) {
                buddy.CreateEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | kEditBox, CRect(150, 10, 220, 30), &parent, 101);
                control.SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy.m_hWnd), 0);
            }
            if (std::string(kind.windowClass) == "SysTabControl32")
                static_cast<CTabCtrl&>(control).InsertItem(0, "CH1");
            ProcessEvents();
            // Each click starts from the same holder, so a focus left over from creating the
            // control cannot pass for one gained by the click.
            elsewhere.SetFocus();

            ClickAt(WidgetOf(control), ClickPoint(control, kind));

            switch (kind.focus) {
            case Goes::ToControl:
                EXPECT_EQ(GetFocus(), control.m_hWnd);
                break;
            case Goes::ToBuddy:
                EXPECT_EQ(GetFocus(), buddy.m_hWnd);
                break;
            case Goes::Nowhere:
                // With the parent taking part, its PreTranslateMessage moved the focus to itself
                // and the control left it there; otherwise it is still in the edit where the test
                // put it.
                EXPECT_EQ(GetFocus(), parentTakesFocus ? parent.m_hWnd : elsewhere.m_hWnd);
                break;
            }
            // The next kind uses the same ids and places again, so the windows of this one go
            // first. For kinds without a buddy no such window was created.
            buddy.DestroyWindow();
            control.DestroyWindow();
        }
    }
}

TEST_F(ClickFocus, TypingAfterAClickGoesIntoTheEditAndADoubleClickSelectsTheValueBetweenSpaces)
{
    CWnd edit;
    edit.CreateEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | kEditBox, CRect(10, 10, 200, 34), &parent, 100);
    ProcessEvents();
    elsewhere.SetFocus();
    ClickAt(WidgetOf(edit), WidgetOf(edit)->rect().center());
    // The keys go to the widget that Qt holds as focused, not to the edit by name, so the text
    // arriving in the edit shows that Qt's focus moved too.
    QTest::keyClicks(QApplication::focusWidget(), "-6.5");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "-6.5");

    // Takes the focus away again, so that the double click has to bring it back by itself.
    elsewhere.SetFocus();
    QWidget* widget = WidgetOf(edit);
    QWidget* top = widget->window();
    // The point is near the left end, over the start of the text, and halfway down the 24 pixels
    // of the edit's height.
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, QPoint(8, 12)));
    ProcessEvents();
    EXPECT_EQ(GetFocus(), edit.m_hWnd);
    QTest::keyClicks(QApplication::focusWidget(), "12");
    edit.GetWindowText(text);
    // Typing replaces the selection, so "12" alone means that the whole "-6.5" was selected. Had
    // the selection stopped at the punctuation and taken just the 6, the text would be "-12.5".
    EXPECT_EQ(text, "12");
}

TEST_F(ClickFocus, AHandlerThatKeepsThePressFromTheDefaultHandlingKeepsTheFocusWhereItWas)
{
    parent.takeFocus = false;
    RecordingWnd edit;
    // The edit still gets the press but keeps it from its default handling, which is where the
    // focus would be taken.
    edit.callDefault = false;
    edit.CreateEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | kEditBox, CRect(10, 10, 200, 34), &parent, 100);
    ProcessEvents();
    elsewhere.SetFocus();
    ClickAt(WidgetOf(edit), WidgetOf(edit)->rect().center());
    // Shows that the press did reach the edit; a click that missed it would leave the focus in
    // place as well.
    EXPECT_EQ(edit.Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(GetFocus(), elsewhere.m_hWnd);
}

TEST_F(ClickFocus, ADropListTakesTheFocusAndItsChoiceComesByKey)
{
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 10, 130, 120), &parent, 100);
    combo.AddString("12dB/oct");
    combo.AddString("24dB/oct");
    combo.SetCurSel(0);
    ProcessEvents();
    elsewhere.SetFocus();
    ClickAt(WidgetOf(combo), WidgetOf(combo)->rect().center());
    // A list opened by the click is closed first, so that the Down key acts on the closed combo
    // and moves its choice from 0 to 1.
    combo.ShowDropDown(FALSE);
    ProcessEvents();
    EXPECT_EQ(GetFocus(), combo.m_hWnd);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(combo.GetCurSel(), 1);
}

}  // namespace
