// The font static's text: face, height, colour and alignment as drawn, its
// background, and the parent area it repaints.

#include <gtest/gtest.h>

#include <vector>

#include "controls/FontStatic.h"
#include "platform/ui/DcConstants.h"
#include "res/WindowStyles.h"
#include "tests/controls/ControlTestWindows.h"

namespace {

constexpr UINT kLabelId = 8960;
const CRect kPlace(20, 10, 120, 30);

// The parent is opened before the label is created on it, and it is declared first so that the
// label is destroyed before its parent.
class LabelOnWindow : public testing::Test {
protected:
    void SetUp() override
    {
        parent.Open(200, 60);
        ASSERT_TRUE(label.Create("12.5ms", WS_CHILD | WS_VISIBLE, kPlace, &parent, kLabelId));
    }

    // The text as one paint draws it.
    DrawRecord DrawnText()
    {
        const CDrawingLog log = PaintLogged(label);
        // FindText points into the local log, so the record is returned by value. If the text was
        // not drawn, an empty record comes back and the expectations fail without a null pointer
        // being read.
        const DrawRecord* text = log.FindText("12.5ms");
        return text ? *text : DrawRecord{};
    }

    RecordingParent parent;
    CFontStatic label;
};

TEST_F(LabelOnWindow, ANewLabelDrawsCentredBlackArialOfHeight14OnOneCentredLine)
{
    const DrawRecord text = DrawnText();
    EXPECT_EQ(text.kind, DrawKind::FormattedText);
    EXPECT_EQ(text.fontFace, CString("Arial"));
    EXPECT_EQ(text.fontHeight, 14);
    EXPECT_EQ(text.color, RGB(0, 0, 0));
    EXPECT_EQ(text.backMode, TRANSPARENT);
    EXPECT_EQ(text.flags & (DT_SINGLELINE | DT_VCENTER), DT_SINGLELINE | DT_VCENTER);
    // DT_LEFT is zero and cannot be tested as a bit, so left alignment shows as neither DT_CENTER
    // nor DT_RIGHT being set.
    EXPECT_EQ(text.flags & (DT_CENTER | DT_RIGHT), DT_CENTER);
}

TEST_F(LabelOnWindow, StyleFlagsChooseTheAlignmentAndTheFaceIsAlwaysArial)
{
    struct Case {
        int flags;
        UINT alignment;
    };
    // Combined flags show the precedence: right wins over left, centre wins over left, and no
    // alignment flag at all means centred.
    const std::vector<Case> cases = {
        {FS_LEFT, DT_LEFT},
        {FS_LEFT | FS_RIGHT, DT_RIGHT},
        {FS_CENTER | FS_LEFT, DT_CENTER},
        {FS_NORMAL, DT_CENTER},
    };
    for (const Case& c : cases) {
        // Another face is asked for on purpose; height and colour must follow the call while the
        // face stays Arial.
        label.SetTextFont("Courier New", 18, RGB(200, 0, 0), c.flags);
        const DrawRecord text = DrawnText();
        EXPECT_EQ(text.flags & (DT_CENTER | DT_RIGHT), c.alignment) << c.flags;
        EXPECT_EQ(text.fontFace, CString("Arial")) << c.flags;
        EXPECT_EQ(text.fontHeight, 18) << c.flags;
        EXPECT_EQ(text.color, RGB(200, 0, 0)) << c.flags;
    }
}

TEST_F(LabelOnWindow, ABackgroundColourFillsTheWholeLabelAtEveryPaint)
{
    label.SetBkColor(RGB(30, 60, 90));
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass needs a new invalid area, or there would be nothing to paint and the
        // pixels of the first pass would be read again.
        label.Invalidate();
        PaintNow(label);
        EXPECT_EQ(PixelAt(label, 0, 0), RGB(30, 60, 90));
        EXPECT_EQ(PixelAt(label, kPlace.Width() - 1, kPlace.Height() - 1), RGB(30, 60, 90));
    }
}

TEST_F(LabelOnWindow, NewTextRepaintsTheParentFivePixelsBeyondEachSide)
{
    // Clears what is still waiting to be painted, so the update rectangle read below comes from
    // SetText alone.
    parent.UpdateWindow();
    label.SetText("1234.5ms");
    CRect update;
    ASSERT_TRUE(parent.GetUpdateRect(&update));
    // The margin is horizontal: 20 to 120 becomes 15 to 125, while top and bottom stay at 10 and
    // 30.
    EXPECT_EQ(update, CRect(kPlace.left - 5, kPlace.top, kPlace.right + 5, kPlace.bottom));
    CString text;
    label.GetWindowText(text);
    EXPECT_EQ(text, CString("1234.5ms"));
}

TEST_F(LabelOnWindow, AValueTextIsTheValueLessTheOffsetWithItsUnit)
{
    label.SetUnit(0, 0, 20, "dB");
    // 26 less the offset 20 gives 6, followed by the unit.
    label.SetValueText(26);
    CString text;
    label.GetWindowText(text);
    EXPECT_EQ(text, CString("6dB"));
}

TEST(FontStatic, ALabelBoundToAStaticReportsClicks)
{
    RecordingParent parent;
    parent.Open(100, 40);
    CStatic plain;
    ASSERT_TRUE(plain.Create("x", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, kLabelId));
    // Makes sure the style is missing beforehand, so that finding it later proves that subclassing
    // added it.
    ASSERT_EQ(plain.GetStyle() & SS_NOTIFY, 0u);
    // The plain control has to let go of the handle before another object can take it over.
    const HWND window = plain.Detach();
    CFontStatic label;
    ASSERT_TRUE(label.SubclassWindow(window));
    EXPECT_NE(label.GetStyle() & SS_NOTIFY, 0u);
}

}  // namespace
