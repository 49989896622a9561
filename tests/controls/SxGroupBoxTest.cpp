// The group box's frame lines around the caption's gap, its caption, and
// what disabling and the window's styles change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/SxGroupBox.h"
#include "platform/ui/DcConstants.h"
#include "platform/ui/SysColors.h"
#include "tests/controls/ButtonTestWindows.h"

namespace {

// The two colours differ, so that a single pixel tells which of the frame's two lines it belongs
// to.
constexpr COLORREF kFirst = RGB(200, 0, 0);
constexpr COLORREF kSecond = RGB(0, 0, 200);
constexpr int kWidth = 200;
constexpr int kHeight = 80;

class SxGroupBoxTest : public testing::Test {
protected:
    void SetUp() override { parent.Open(300, 150); }

    // Creates a plain group box window first and then lets the box take it over by subclassing, as
    // happens with a dialog's control. Detach() makes maker give up the handle; otherwise its
    // destructor would destroy the window the box now uses.
    void Make(CSxGroupBox& box, const char* caption, DWORD style = 0, DWORD exStyle = 0)
    {
        CWnd maker;
        maker.CreateEx(exStyle, "Button", caption, WS_CHILD | WS_VISIBLE | BS_GROUPBOX | style,
                       CRect(10, 10, 10 + kWidth, 10 + kHeight), &parent, 1);
        box.SubclassWindow(maker.Detach());
        box.SetColors(kFirst, kSecond, TRUE);
    }
    // Finds the first text drawn, or null if there was none. The result points into the caller's
    // records, so it can be read only as long as that vector lives.
    static const DrawRecord* Caption(const std::vector<DrawRecord>& records)
    {
        for (const DrawRecord& record : records)
            if (record.kind == DrawKind::FormattedText)
                return &record;
        return nullptr;
    }

    ButtonParent parent;
};

TEST_F(SxGroupBoxTest, TheEtchedFrameRunsTwoLinesInsideTheBoxWithAGapForTheCaption)
{
    CSxGroupBox box;
    Make(box, "Link");
    const std::vector<DrawRecord> drawn = NextPaint(box);
    // Row 40 is half way down, clear of the caption and the corners, so it meets just the vertical
    // lines: the first colour at x 0, the second beside it at x 1, and the first again at the
    // right edge, x 199.
    EXPECT_EQ(PixelAt(box, 0, 40), kFirst);
    EXPECT_EQ(PixelAt(box, 1, 40), kSecond);
    EXPECT_EQ(PixelAt(box, kWidth - 1, 40), kFirst);
    EXPECT_EQ(PixelAt(box, 100, kHeight - 1), kFirst);

    const DrawRecord* caption = Caption(drawn);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Link");
    EXPECT_EQ(caption->flags, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    EXPECT_EQ(caption->fontFace, "Arial");
    EXPECT_EQ(caption->rect.left, 8);
    // The top line leaves the caption's width open: it starts where the caption starts.
    ASSERT_EQ(drawn.front().kind, DrawKind::Line);
    EXPECT_EQ(drawn.front().points.front(), CPoint(8, caption->rect.bottom));
    EXPECT_GT(caption->rect.Width(), 10);
}

TEST_F(SxGroupBoxTest, TheCaptionGapFollowsTheAlignment)
{
    struct Case {
        DWORD alignment;
        bool fromRight;
    };
    for (const Case& c : {Case{BS_LEFT, false}, Case{BS_RIGHT, true}, Case{BS_CENTER, false}}) {
        CSxGroupBox box;
        Make(box, "Outputs", c.alignment);
        const std::vector<DrawRecord> drawn = NextPaint(box);
        const DrawRecord* caption = Caption(drawn);
        ASSERT_NE(caption, nullptr);
        const int width = caption->rect.Width();
        // Left and right keep 8 pixels from the edge, and centre halves what is left over. A
        // caption 60 pixels wide would start at 8, at 200 - 8 - 60 = 132 or at (200 - 60) / 2 =
        // 70.
        const int expectedLeft = c.alignment == BS_LEFT ? 8 : c.alignment == BS_RIGHT ? kWidth - 8 - width
                                                                                       : (kWidth - width) / 2;
        EXPECT_EQ(caption->rect.left, expectedLeft) << c.alignment;
        box.DestroyWindow();
    }
}

TEST_F(SxGroupBoxTest, SingleAndDoubleFramesDrawOneLineInsideAndADisabledBoxShowsTheSystemColoursWithoutCaption)
{
    for (int style : {SXGB_SINGLE, SXGB_DOUBLE}) {
        CSxGroupBox box;
        Make(box, "Mix");
        box.SetFrameStyle(style);
        NextPaint(box);
        EXPECT_EQ(PixelAt(box, 0, 40), kFirst) << style;
        // Pixel 1 carries the second colour in the etched frame alone, so its absence here tells
        // these styles from that one.
        EXPECT_NE(PixelAt(box, 1, 40), kSecond) << style;
        box.DestroyWindow();
    }
    CSxGroupBox box;
    Make(box, "Mix");
    // Make() has set both colours, so the system colours below show that the disabled state
    // overrides them.
    box.EnableWindow(FALSE);
    const std::vector<DrawRecord> drawn = NextPaint(box);
    EXPECT_EQ(Caption(drawn), nullptr);
    EXPECT_EQ(PixelAt(box, 0, 40), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelAt(box, 1, 40), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(SxGroupBoxTest, ZeroColoursAreTheSystemOnesAndOtherStylesAndAlignmentsFallBack)
{
    CSxGroupBox box;
    Make(box, "Mix");
    box.SetColors(0, 0, FALSE);
    // Starts at a value that is neither of the expected colours, so that a GetColors() that wrote
    // nothing would be noticed.
    COLORREF first = 1;
    COLORREF second = 1;
    box.GetColors(first, second);
    EXPECT_EQ(first, GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(second, GetSysColor(COLOR_BTNHIGHLIGHT));

    // Own colours again, so that the second line can be recognised at pixel 1, which is the sign
    // of the etched frame.
    box.SetColors(kFirst, kSecond, FALSE);
    box.SetFrameStyle(5);  // taken as the etched frame
    box.SetAlignment(0x400);  // taken as left
    const std::vector<DrawRecord> drawn = NextPaint(box);
    EXPECT_EQ(PixelAt(box, 1, 40), kSecond);
    ASSERT_NE(Caption(drawn), nullptr);
    EXPECT_EQ(Caption(drawn)->rect.left, 8);
}

TEST_F(SxGroupBoxTest, TheExtendedStyleHidesTheCaptionOrMovesTheFrameInside)
{
    CSxGroupBox hidden;
    Make(hidden, "Mix", 0, 0x40);
    // The records are a temporary that lasts until the end of this statement; the pointer is
    // compared with null and not kept.
    EXPECT_EQ(Caption(NextPaint(hidden)), nullptr);

    CSxGroupBox edged;
    Make(edged, "Mix", 0, 0x200);  // a client edge: 2 + 1 pixels in, and one back at the left
    NextPaint(edged);
    // The two lines keep their order and lie side by side as without the edge, but start at 2 + 1
    // - 1 = 2 instead of 0.
    EXPECT_EQ(PixelAt(edged, 2, 40), kFirst);
    EXPECT_EQ(PixelAt(edged, 3, 40), kSecond);
}

TEST_F(SxGroupBoxTest, SetTextChangesTheCaptionAndTheWindowText)
{
    CSxGroupBox box;
    Make(box, "Mix");
    box.SetText("Delay", TRUE);
    // The text is checked twice, as the window's text and as what the next paint draws, since
    // either could change without the other.
    CString text;
    box.GetWindowText(text);
    EXPECT_STREQ(text, "Delay");
    const std::vector<DrawRecord> drawn = NextPaint(box);
    ASSERT_NE(Caption(drawn), nullptr);
    EXPECT_EQ(Caption(drawn)->text, "Delay");
}

}  // namespace

TEST(SxLogFont, AFaceLongerThanTheFieldIsCutAndTheCaptionFontIsAStrokeFontInProofQuality)
{
    const CSxLogFont font(120, FW_BOLD, TRUE, "An Exceedingly Long Typeface Name Beyond Limits");
    // The field holds 32 characters including the closing zero, so 31 of the name remain.
    EXPECT_EQ(std::string(font.lfFaceName), "An Exceedingly Long Typeface Na");
    EXPECT_EQ(font.lfHeight, 120);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfItalic, TRUE);
    EXPECT_EQ(font.lfOutPrecision, OUT_STROKE_PRECIS);
    EXPECT_EQ(font.lfClipPrecision, CLIP_STROKE_PRECIS);
    EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
}

TEST_F(SxGroupBoxTest, TheCaptionFontCanBeReplacedAndWithoutADescriptionIsTheDialogFont)
{
    CSxGroupBox box;
    Make(box, "Mix");
    const CSxLogFont serif(120, FW_NORMAL, FALSE, "Times New Roman");
    box.SetFont(&serif);
    EXPECT_EQ(PaintedText(box, "Mix").fontFace, "Times New Roman");
    // The cast picks the SetFont that takes a font description; null asks for the default font in
    // place of the serif one set above.
    box.SetFont(static_cast<const LOGFONT*>(nullptr));
    EXPECT_EQ(PaintedText(box, "Mix").fontFace, "MS Sans Serif");
}
