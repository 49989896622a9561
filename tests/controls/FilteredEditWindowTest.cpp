// The filtered text fields as windows: typed characters and pasted text go
// through the same rule; the serial-number field's own Ctrl keys.

#include <gtest/gtest.h>

#include "controls/ChEnEdit.h"
#include "controls/PassWordEdit.h"
#include "controls/PriceEdit.h"
#include "controls/SN_Edit.h"
#include "tests/controls/FieldTestPage.h"

namespace {

// Each test brings its own field and puts it on the page through Create, so the same steps can run
// against different filter rules. The separate source field exists because the clipboard is filled
// by a real copy from a window.
struct FilteredEditWindow : testing::Test {
    FieldTestPage page;
    CEdit source;  // where pasted text is copied from

    void SetUp() override
    {
        page.CreatePage();
        ASSERT_TRUE(page.AddEdit(source, 1099, 2));
    }
    // The ASSERT here returns from this helper alone, so a test goes on even if the field could
    // not be added. Focus is set once here, and Typed relies on it.
    void Create(CEdit& field)
    {
        ASSERT_TRUE(page.AddEdit(field, 1090, 0));
        field.SetFocus();
        ProcessEvents();
    }
    void CopyToClipboard(const char* text)
    {
        source.SetWindowText(text);
        source.SetSel(0, -1);
        source.Copy();
    }
    // Sets the text, puts the caret at its end and pastes.
    void PasteInto(CEdit& field, const char* start, const char* pasted)
    {
        CopyToClipboard(pasted);
        field.SetFocus();
        field.SetWindowText(start);
        // The position is the CString length in bytes. The starting texts are plain ASCII, so
        // bytes and characters agree.
        field.SetSel(CString(start).GetLength(), CString(start).GetLength());
        field.Paste();
        ProcessEvents();
    }
    CString Typed(CEdit& field, const char* start, const char* typed)
    {
        field.SetWindowText(start);
        field.SetSel(CString(start).GetLength(), CString(start).GetLength());
        TypeText(field, typed);
        return TextOf(field);
    }
};

TEST_F(FilteredEditWindow, NameFieldPutsDoubleByteCharactersOnEvenBytes)
{
    CChEnEdit field;
    Create(field);
    // "abc" ends at byte 3, an odd offset, so a space is put in and the character starts at byte
    // 4. "abcd" already ends on an even one.
    EXPECT_EQ(Typed(field, "abc", "中"), "abc 中");
    EXPECT_EQ(Typed(field, "abcd", "中"), "abcd中");
    PasteInto(field, "abc", "中x文");
    // The padding is worked out anew within one paste: space at 3, 中 at 4 and 5, x at 6, space at
    // 7, 文 at 8 and 9.
    EXPECT_EQ(TextOf(field), "abc 中x 文");
}

TEST_F(FilteredEditWindow, NameFieldRefusingDoubleByteKeepsAscii)
{
    CChEnEdit field;
    Create(field);
    field.SetAllowDBCS(0);
    EXPECT_EQ(Typed(field, "ab", "中c"), "abc");
    PasteInto(field, "ab", "x中y");
    EXPECT_EQ(TextOf(field), "abxy");
}

TEST_F(FilteredEditWindow, PriceFieldTakesOneDecimalNumber)
{
    CPriceEdit field;
    Create(field);
    EXPECT_EQ(Typed(field, "", ".5"), "0.5");
    // The second point is dropped by itself and the 2 after it still goes in, so a refused
    // character does not end the input.
    EXPECT_EQ(Typed(field, "1.5", ".2"), "1.52");
    EXPECT_EQ(Typed(field, "12", "-a "), "12");
    EXPECT_EQ(Typed(field, "", "-3"), "-3");
    field.SetWindowText("12");
    // With everything selected the minus replaces "12" and becomes the first character, the one
    // place where it is accepted. At the end of "12" it was refused above.
    field.SetSel(0, -1);
    TypeText(field, "-");
    EXPECT_EQ(TextOf(field), "-");
}

TEST_F(FilteredEditWindow, PastedPriceIsFilteredLikeTypedText)
{
    CPriceEdit field;
    Create(field);
    PasteInto(field, "", "-1.2.3x");
    EXPECT_EQ(TextOf(field), "-1.23");
    PasteInto(field, "7", ".5-");
    EXPECT_EQ(TextOf(field), "7.5");
    PasteInto(field, "", ".5");
    EXPECT_EQ(TextOf(field), "0.5");
    // The filtered paste still counts as the user's change.
    EXPECT_TRUE(field.GetModify());
}

TEST_F(FilteredEditWindow, PasswordFieldTakesLettersAndDigitsOnly)
{
    CPassWordEdit field;
    Create(field);
    EXPECT_EQ(Typed(field, "", "a1 !_中Z"), "a1Z");
    PasteInto(field, "ab", "c d-9中");
    EXPECT_EQ(TextOf(field), "abcd9");
    // A paste the rule refuses entirely leaves the text as it was.
    PasteInto(field, "ab", "!!");
    EXPECT_EQ(TextOf(field), "ab");
    // The keyboard's paste goes the same way.
    CopyToClipboard("x y");
    field.SetFocus();
    // The refused paste left "ab" with the caret behind it, so the key adds the filtered "xy"
    // there.
    PressKey(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf(field), "abxy");
}

TEST_F(FilteredEditWindow, DeletingIsNoTyping)
{
    CPassWordEdit field;
    Create(field);
    // Backspace reaches the field as a character that is neither letter nor digit, yet it must
    // still delete.
    EXPECT_EQ(Typed(field, "abc", "\b"), "ab");
    field.SetSel(0, 1);
    field.Clear();
    ProcessEvents();
    EXPECT_EQ(TextOf(field), "b");
}

TEST_F(FilteredEditWindow, SerialFieldCopiesItsWholeTextOnCtrlC)
{
    CSN_Edit field;
    Create(field);
    field.SetWindowText("SN-1234");
    // The selection covers just "-1", so an ordinary copy would leave that on the clipboard
    // instead of the whole text.
    field.SetSel(2, 4);
    PressKey(field, Qt::Key_C, Qt::ControlModifier);
    // Emptied first, so what is read back can only have come from the clipboard.
    source.SetWindowText("");
    source.SetFocus();
    source.Paste();
    EXPECT_EQ(TextOf(source), "SN-1234");
}

TEST_F(FilteredEditWindow, SerialFieldSelectsAllAndPastesOnCtrlKeys)
{
    CSN_Edit field;
    Create(field);
    CopyToClipboard("AB");
    field.SetFocus();
    field.SetWindowText("xyz");
    field.SetSel(1, 1);
    PressKey(field, Qt::Key_A, Qt::ControlModifier);
    int start = -1;
    int end = -1;
    field.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    // Relies on the selection Ctrl+A has just made: "AB" replaces all of "xyz" rather than landing
    // after the x.
    PressKey(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf(field), "AB");
}

} // namespace
