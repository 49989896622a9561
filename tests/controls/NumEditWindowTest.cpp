// The numeric field as a window: typing, the commit on focus loss, Enter and
// Esc on a page, the command notification, the language and the colour.

#include <gtest/gtest.h>

#include "controls/NumEdit.h"
#include "model/SessionFlags.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/WindowHost.h"
#include "tests/controls/FieldTestPage.h"

namespace {

constexpr UINT kFieldId = 1010;
constexpr UINT kOtherId = 1011;

// A page with the numeric field and a plain edit. The second edit exists to receive the focus,
// because losing the focus is what commits typed text.
struct NumEditWindow : testing::Test {
    FieldTestPage page;
    CNumEdit field;
    CEdit other;

    void SetUp() override
    {
        // The language is a global that decides the texts, so it is reset before and after each
        // test to keep one test from changing another.
        g_langChinese = 0;
        page.CreatePage();
        ASSERT_TRUE(page.AddEdit(field, kFieldId, 0));
        ASSERT_TRUE(page.AddEdit(other, kOtherId, 1));
        // An equaliser gain as the pages set it up: -20.0 ... +20.0 dB.
        field.SetType(NET_SCALED, "");
        field.SetScale(0.1);
        field.SetOffset(20);
        field.SetRange(0, 400);
        // 200 * 0.1 - 20 is 0.0, the starting text. It is set after the range, which would move
        // the value back to its minimum.
        field.SetValue(200);
        ProcessEvents();
    }
    void TearDown() override { g_langChinese = 0; }

    // Replaces the field's text by typing.
    void TypeIntoField(const char* text)
    {
        field.SetFocus();
        // Selecting the whole text makes the first typed character replace it.
        field.SetSel(0, -1);
        TypeText(field, text);
    }
    void MoveFocusAway()
    {
        other.SetFocus();
        ProcessEvents();
    }
    // The full list the page should have seen when the field notified exactly once.
    std::vector<SeenCommand> OneCommand() const { return {ValueCommandOf(field)}; }
};

TEST_F(NumEditWindow, LosingTheFocusCommitsShowsTheCanonicalTextAndNotifiesOnce)
{
    TypeIntoField("3");
    // Typing alone tells the page nothing; the notification belongs to the commit.
    EXPECT_TRUE(page.commands.empty());
    MoveFocusAway();
    EXPECT_EQ(TextOf(field), "3.0");
    EXPECT_EQ(field.GetValue(), 230);
    EXPECT_EQ(page.commands, OneCommand());
}

TEST_F(NumEditWindow, TheValueShownIsTheValueTyped)
{
    // A value that floating point places just below a whole step, so cutting instead of rounding
    // would show -19.9.
    TypeIntoField("-19.8");
    MoveFocusAway();
    EXPECT_EQ(TextOf(field), "-19.8");
    EXPECT_EQ(field.GetValue(), 2);
}

TEST_F(NumEditWindow, EnterAndEscCommitAndLeaveThePageOpen)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Both keys use the same page, so the list is emptied to count one notification for each
        // key.
        page.commands.clear();
        // The two rounds type different numbers, so the text left by Enter cannot pass for the
        // commit made by Esc.
        TypeIntoField(key == Qt::Key_Return ? "5" : "-5");
        PressKey(field, key);
        EXPECT_EQ(TextOf(field), key == Qt::Key_Return ? "5.0" : "-5.0");
        EXPECT_EQ(page.commands, OneCommand());
        // In a dialog Enter and Esc normally close the window, so the field has to keep both keys
        // from doing that.
        EXPECT_TRUE(page.IsWindowVisible());
        EXPECT_TRUE(field.IsWindowVisible());
    }
}

TEST_F(NumEditWindow, FocusLossRepeatsTheCommitUntilTheValueIsRead)
{
    TypeIntoField("3");
    MoveFocusAway();
    field.SetFocus();
    MoveFocusAway();
    // The second focus loss commits again without new typing, because nothing has read the value
    // and the text still counts as typed.
    EXPECT_EQ(page.commands.size(), 2u);
    // Called for its side effect: reading the value ends the dirty state, so the next focus loss
    // stays silent.
    field.GetValue();
    field.SetFocus();
    MoveFocusAway();
    EXPECT_EQ(page.commands.size(), 2u);
}

TEST_F(NumEditWindow, ReadingTakesUncommittedTypedText)
{
    TypeIntoField("7.5");
    // The read takes the text at once, (7.5 + 20) / 0.1 = 275, without a commit and so without a
    // notification.
    EXPECT_EQ(field.GetValue(), 275);
    EXPECT_EQ(TextOf(field), "7.5");
    EXPECT_TRUE(page.commands.empty());
}

TEST_F(NumEditWindow, TextWrittenByTheProgramIsNoTyping)
{
    field.SetFocus();
    // Setting the text from code does not mark it as typed. The focus loss therefore does not take
    // the 9, and the value stays at 200.
    field.SetWindowText("9");
    MoveFocusAway();
    EXPECT_EQ(field.GetValue(), 200);
    EXPECT_TRUE(page.commands.empty());
}

TEST_F(NumEditWindow, AValueOutsideTheRangeChangesNothing)
{
    field.SetValue(401);
    field.SetValue(-1);
    EXPECT_EQ(field.GetValue(), 200);
    EXPECT_EQ(TextOf(field), "0.0");
}

TEST_F(NumEditWindow, SetRangeKeepsTheTextUntilTheNextUpdate)
{
    field.SetType(NET_FREQ_HZ, "");
    field.SetRange(20, 20000);
    field.SetValue(1000);
    // The same range again still moves the value to 20, but the text is left alone, so value and
    // text differ until UpdateText runs.
    field.SetRange(20, 20000);
    EXPECT_EQ(field.GetValue(), 20);
    EXPECT_EQ(TextOf(field), "1000Hz");
    field.UpdateText();
    EXPECT_EQ(TextOf(field), "20Hz");
}

TEST_F(NumEditWindow, AFrequencyFieldTakesItsTextQuietlyWhenNotTyped)
{
    field.SetType(NET_FREQ_HZ, "");
    field.SetRange(20, 20000);
    field.SetFocus();
    // The same steps leave a level field unchanged. Frequency types take text that was not typed,
    // though without telling the page.
    field.SetWindowText("1000Hz");
    MoveFocusAway();
    EXPECT_EQ(field.GetValue(), 1000);
    EXPECT_TRUE(page.commands.empty());
}

TEST_F(NumEditWindow, ANoneFieldNeverChangesItsText)
{
    field.SetWindowText("label");
    field.SetType(NET_NONE, "");
    // This type has no text of its own and takes no number, so the focus loss neither rewrites the
    // typed 12 nor notifies.
    TypeIntoField("12");
    MoveFocusAway();
    EXPECT_EQ(TextOf(field), "12");
    EXPECT_TRUE(page.commands.empty());
}

TEST_F(NumEditWindow, TextsFollowTheLanguageAtTheMomentOfFormatting)
{
    field.SetType(NET_GAIN_DB_OFF_LOW, "");
    field.SetScale(1);
    field.SetOffset(60);
    field.SetRange(0, 60);
    field.SetValue(0);
    EXPECT_EQ(TextOf(field), "OFF");
    g_langChinese = 1;
    // Changing the global does not touch a text already shown; the field has to be formatted again
    // to follow it.
    field.UpdateText();
    EXPECT_EQ(TextOf(field), "关闭");
    // Either word commits in either language.
    g_langChinese = 0;
    // Moves the value away from 0 first, so the 0 below can come only from the typed word.
    field.SetValue(30);
    TypeIntoField("关闭");
    MoveFocusAway();
    EXPECT_EQ(field.GetValue(), 0);
    EXPECT_EQ(TextOf(field), "OFF");
}

TEST_F(NumEditWindow, TheColouredBackgroundIsTheFieldsOwnUntilTurnedOff)
{
    const QColor coloured(137, 172, 209);
    field.EnableColor(TRUE);
    EXPECT_EQ(AskControlColors(*field.Host(), WM_CTLCOLOREDIT).background, coloured);
    field.EnableColor(FALSE);
    // Just the difference is checked, as the colour used when the field's own is off is not fixed
    // here.
    EXPECT_NE(AskControlColors(*field.Host(), WM_CTLCOLOREDIT).background, coloured);
}

} // namespace
