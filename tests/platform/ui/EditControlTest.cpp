// The edit control: typing, its notifications, limits in code-page bytes,
// selections and lines, and a subclass that filters characters.

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/ui/Edit.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

struct EditFixture : ::testing::Test {
    RecordingWnd parent;
    CEdit edit;
    void SetUp() override
    {
        CreatePopup(parent, 300, 200);
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 200, 30), &parent, 1002));
        ProcessEvents();
        edit.SetFocus();
        parent.Clear();
    }
    CString Text() const
    {
        CString text;
        edit.GetWindowText(text);
        return text;
    }
    void Type(const char* keys) { QTest::keyClicks(WidgetOf(edit), QString::fromUtf8(keys)); }
    // Chinese text arrives from the input method as committed text.
    void Commit(const char* text)
    {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(text));
        QCoreApplication::sendEvent(WidgetOf(edit), &event);
    }
};

// Refuses everything but digits unless told to pass a character on.
class DigitsOnlyEdit : public CEdit {
public:
    int updates = 0;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        if ((nChar >= '0' && nChar <= '9') || nChar == 8)
            CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    afx_msg void OnUpdate() { ++updates; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DigitsOnlyEdit, CEdit)
    ON_WM_CHAR()
    ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
END_MESSAGE_MAP()

// Counts what its map receives of control 7.
class EditOwner : public RecordingWnd {
public:
    int updates = 0;
    int changes = 0;

protected:
    afx_msg void OnEditUpdate() { ++updates; }
    afx_msg void OnEditChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EditOwner, RecordingWnd)
    ON_EN_UPDATE(7, OnEditUpdate)
    ON_EN_CHANGE(7, OnEditChange)
END_MESSAGE_MAP()

}  // namespace

TEST_F(EditFixture, TypingNotifiesTheParentAndSetsTheModifyFlagButSetWindowTextDoesNeither)
{
    Type("ab");
    EXPECT_EQ(Text(), "ab");
    EXPECT_TRUE(edit.GetModify());
    const std::vector<WORD> typed = {EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE};
    EXPECT_EQ(parent.CommandCodes(1002), typed);
    parent.Clear();
    edit.SetWindowText("12.5");
    EXPECT_EQ(Text(), "12.5");
    EXPECT_FALSE(edit.GetModify());
    EXPECT_TRUE(parent.CommandCodes(1002).empty());
    // The handle in lParam is the edit's.
    Type("x");
    ASSERT_FALSE(parent.seen.empty());
    EXPECT_EQ(HandleFromNumber(static_cast<std::uintptr_t>(parent.seen.back().lParam)), edit.m_hWnd);
}

TEST_F(EditFixture, BackspaceIsTheCharacterItTypesAndFocusChangesAreNotified)
{
    Type("abc");
    QTest::keyClick(WidgetOf(edit), Qt::Key_Backspace);
    EXPECT_EQ(Text(), "ab");
    parent.Clear();
    parent.SetFocus();
    const std::vector<WORD> lost = {EN_KILLFOCUS};
    EXPECT_EQ(parent.CommandCodes(1002), lost);
}

TEST_F(EditFixture, TheLimitCountsCodePageBytes)
{
    edit.LimitText(5);
    Type("ab");
    Commit("数");  // two bytes in code page 936
    EXPECT_EQ(Text(), "ab数");
    Commit("据");  // would make six
    Type("c");
    EXPECT_EQ(Text(), "ab数c");
    EXPECT_EQ(edit.LineLength(0), 5);
    // The program's own text is not limited.
    edit.SetWindowText("abcdefgh");
    EXPECT_EQ(Text(), "abcdefgh");
}

TEST_F(EditFixture, SelectionsAreByteOffsetsOfTheText)
{
    edit.SetWindowText("a数b");  // 'a' 1 byte, '数' 3 bytes in UTF-8, 'b' 1 byte
    edit.SetSel(0, -1);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    edit.SetSel(1, 4);
    edit.ReplaceSel("-");
    EXPECT_EQ(Text(), "a-b");
    EXPECT_TRUE(parent.CommandCodes(1002).empty());
}

TEST_F(EditFixture, NumberEditsRefuseOtherCharacters)
{
    edit.ModifyStyle(0, ES_NUMBER);
    Type("1a2.3");
    EXPECT_EQ(Text(), "123");
}

TEST_F(EditFixture, ASpaceSentToTheDefaultProcedureIsTyped)
{
    Type("abc");
    edit.SendMessage(WM_CHAR, ' ', MAKELPARAM(1, 0x39));
    Type("d");
    EXPECT_EQ(Text(), "abc d");
}

TEST(EditSubclass, TheSubclassSeesItsMessagesFirstAndItsReflectedNotifications)
{
    EditOwner parent;
    CreatePopup(parent);
    CEdit plain;
    plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 7);
    // Attach another object to the existing control, as data exchange does.
    const HWND hwnd = plain.UnsubclassWindow();
    DigitsOnlyEdit filtered;
    // A window made by an object goes with it; hand it to the filter.
    ASSERT_TRUE(filtered.SubclassWindow(hwnd));
    EXPECT_EQ(CWnd::FromHandle(hwnd), &filtered);
    filtered.SetFocus();
    QTest::keyClicks(WidgetOf(filtered), "4x2");
    CString text;
    filtered.GetWindowText(text);
    EXPECT_EQ(text, "42");
    // EN_UPDATE went to the edit's own handler and not to the parent; EN_CHANGE to the parent.
    EXPECT_EQ(filtered.updates, 2);
    EXPECT_EQ(parent.updates, 0);
    EXPECT_EQ(parent.changes, 2);
    filtered.DestroyWindow();
}

TEST(MultiLineEdit, LinesEndInCrLfAndTheLogScrollsToItsEnd)
{
    RecordingWnd parent;
    CreatePopup(parent, 300, 200);
    CEdit log;
    log.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL, CRect(0, 0, 200, 60), &parent, 1221);
    CString text;
    for (int i = 0; i < 20; ++i)
        text += CString::Formatted("line %d\r\n", i);
    log.SetWindowText(text);
    CString back;
    log.GetWindowText(back);
    EXPECT_EQ(back, text);
    EXPECT_EQ(log.GetLineCount(), 21);
    EXPECT_EQ(log.LineFromChar(log.LineIndex(3)), 3);
    log.LineScroll(log.GetLineCount());
    EXPECT_GT(log.GetFirstVisibleLine(), 10);
    EXPECT_FALSE(log.GetModify());
}
