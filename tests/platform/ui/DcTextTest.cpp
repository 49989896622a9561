/*
 * Checks text output mainly through the log of a CRecordingDC, which keeps the text, rectangle and
 * font of a drawing and the lines that DrawText broke it into. The DcText fixture selects its font
 * before each test, and expected positions are computed from text extents measured on the same DC,
 * so they do not depend on exact glyph widths. The DcTextPixels tests draw on a Canvas and count
 * pixels instead, to see background mode and clipping at work.
 */
#include <gtest/gtest.h>

#include "platform/ui/CRecordingDC.h"
#include "tests/platform/ui/Canvas.h"
#include "tests/platform/ui/TestApplication.h"

namespace {

class DcText : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        // A positive height asks for the height of the whole character cell, which is why a line
        // measures exactly 16 in the tests.
        font.CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, FF_SWISS, "Arial");
        dc.SelectObject(&font);
    }
    // Puts a stock font back so that the fixture's own font is no longer selected when the members
    // are destroyed.
    void TearDown() override { dc.SelectStockObject(SYSTEM_FONT); }

    // The lines of the last formatted text.
    const std::vector<DrawnLine>& Lines() const { return dc.Log().Records().back().lines; }
    CSize Extent(const char* text) const { return dc.GetTextExtent(text); }

    CFont font;
    CRecordingDC dc{240, 120};
};

}  // namespace

TEST_F(DcText, TextOutPlacesTheTopLeftCornerOfItsCell)
{
    dc.TextOut(7, 9, CString("0dB"));
    const DrawRecord* record = dc.Log().FindText("0dB");
    // Stops here if nothing was logged, because the record is dereferenced below.
    ASSERT_NE(record, nullptr);
    const CSize extent = Extent("0dB");
    EXPECT_EQ(record->rect, CRect(7, 9, 7 + extent.cx, 9 + extent.cy));
    EXPECT_EQ(record->fontFace, "Arial");
    EXPECT_EQ(record->fontHeight, 16);
    EXPECT_EQ(extent.cy, 16);
}

TEST_F(DcText, EachAlignmentPlacesTheLineInItsRectangle)
{
    const CRect box(10, 20, 210, 60);
    const CSize e = Extent("Hello");
    // With a line height of 16 in the box from (10,20) to (210,60), the vertical centre puts the
    // top at (20 + 60 - 16) / 2 = 32 and the bottom alignment puts it at 60 - 16 = 44.
    const struct {
        UINT format;
        CPoint topLeft;
    } cases[] = {
        {DT_LEFT, CPoint(10, 20)},
        {DT_CENTER, CPoint((10 + 210 - e.cx) / 2, 20)},
        {DT_RIGHT, CPoint(210 - e.cx, 20)},
        {DT_LEFT | DT_VCENTER | DT_SINGLELINE, CPoint(10, (20 + 60 - e.cy) / 2)},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, CPoint((10 + 210 - e.cx) / 2, (20 + 60 - e.cy) / 2)},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, CPoint(210 - e.cx, 60 - e.cy)},
        {DT_CENTER | DT_VCENTER, CPoint((10 + 210 - e.cx) / 2, 20)},  // vertical placement needs one line
    };
    for (const auto& c : cases) {
        CRect rect = box;
        const int height = dc.DrawText(CString("Hello"), &rect, c.format);
        ASSERT_EQ(Lines().size(), 1u) << c.format;
        EXPECT_EQ(Lines()[0].topLeft, c.topLeft) << std::hex << c.format;
        EXPECT_EQ(Lines()[0].width, e.cx);
        // The returned height runs from the top of the box to the bottom of the text, not just
        // over the line: 16 at the top, 32 - 20 + 16 = 28 when centred and 40 at the bottom.
        EXPECT_EQ(height, c.topLeft.y - box.top + e.cy) << std::hex << c.format;
        EXPECT_EQ(rect, box) << "only DT_CALCRECT changes the rectangle";
    }
}

TEST_F(DcText, LinesBreakAtNewLinesAndWordsAndChineseCharacters)
{
    const int height = Extent("X").cy;
    CRect rect(0, 0, 200, 100);
    // The pair \r\n counts as one break, otherwise there would be an empty fourth line.
    dc.DrawText(CString("one\r\ntwo\nthree"), &rect, DT_LEFT);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2].text, "three");
    EXPECT_EQ(Lines()[2].topLeft, CPoint(0, 2 * height));

    // Just wide enough for two words, so the third wraps. The space at the break belongs to
    // neither line.
    CRect narrow(0, 0, Extent("alpha beta").cx, 100);
    dc.DrawText(CString("alpha beta gamma"), &narrow, DT_LEFT | DT_WORDBREAK);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].text, "alpha beta");
    EXPECT_EQ(Lines()[1].text, "gamma");

    // Two characters wide. The text has no spaces, so it must break between characters, into lines
    // of 2, 2 and 1.
    CRect chinese(0, 0, Extent("直通").cx, 100);
    dc.DrawText(CString("直通直通直"), &chinese, DT_CENTER | DT_WORDBREAK);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[1].text, "直通");
    EXPECT_EQ(Lines()[2].text, "直");

    CRect single(0, 0, 10, 100);
    // DT_SINGLELINE wins over both kinds of break: the newline is dropped and the width of 10
    // splits nothing.
    dc.DrawText(CString("one\ntwo"), &single, DT_SINGLELINE | DT_WORDBREAK);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, "onetwo");
}

TEST_F(DcText, EllipsesShortenWhatDoesNotFit)
{
    const struct {
        const char* text;
        UINT flag;
        const char* fitted;
    } cases[] = {
        {"abcdefghij", DT_END_ELLIPSIS, "abcd..."},
        {"alpha beta gamma", DT_WORD_ELLIPSIS, "alpha beta..."},
        {"C:\\folder\\sub\\file.txt", DT_PATH_ELLIPSIS, "C:\\fo...\\file.txt"},
    };
    for (const auto& c : cases) {
        // The rectangle is exactly as wide as the expected result, so cutting off more than needed
        // shows up as well as cutting off too little.
        CRect rect(0, 0, Extent(c.fitted).cx, 30);
        dc.DrawText(CString(c.text), &rect, DT_LEFT | DT_SINGLELINE | c.flag);
        EXPECT_EQ(Lines()[0].text, c.fitted);
        CRect wide(0, 0, 500, 30);
        dc.DrawText(CString(c.text), &wide, DT_LEFT | DT_SINGLELINE | c.flag);
        EXPECT_EQ(Lines()[0].text, c.text) << "text that fits stays whole";
    }
}

TEST_F(DcText, MeasuringChangesOnlyTheRectangleAndDrawsNothing)
{
    const CSize e = Extent("Group");
    // Starts wider than the text and with no height. Measuring must pull in the right side and
    // push down the bottom, and keep the left at 4 in spite of DT_CENTER.
    CRect rect(4, 3, 300, 3);
    const size_t before = dc.Log().Records().size();
    EXPECT_EQ(dc.DrawText(CString("Group"), &rect, DT_CALCRECT | DT_CENTER | DT_VCENTER | DT_SINGLELINE), e.cy);
    EXPECT_EQ(rect, CRect(4, 3, 4 + e.cx, 3 + e.cy));
    EXPECT_EQ(dc.Log().Records().size(), before);

    CRect band(0, 0, Extent("alpha beta").cx, 0);
    EXPECT_EQ(dc.DrawText(CString("alpha beta alpha"), &band, DT_CALCRECT | DT_WORDBREAK), 2 * e.cy);
    // The width is that of the longest line, and the height is that of two lines.
    EXPECT_EQ(band, CRect(0, 0, Extent("alpha beta").cx, 2 * e.cy));
}

TEST_F(DcText, PrefixesAreTakenOutUnlessAskedNotTo)
{
    CRect rect(0, 0, 200, 30);
    // A single ampersand marks a shortcut letter and disappears, while a doubled one stands for
    // one real ampersand.
    dc.DrawText(CString("&File A&&B"), &rect, DT_LEFT);
    EXPECT_EQ(Lines()[0].text, "File A&B");
    dc.DrawText(CString("&File"), &rect, DT_LEFT | DT_NOPREFIX);
    EXPECT_EQ(Lines()[0].text, "&File");
}

TEST(DcTextPixels, OpaqueTextFillsItsCellAndTransparentTextKeepsTheBackground)
{
    const COLORREF paper = RGB(10, 20, 30);
    const COLORREF box = RGB(0, 0, 200);
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas canvas(60, 30, paper);
        canvas.dc.SetBkMode(mode);
        canvas.dc.SetBkColor(box);
        canvas.dc.SetTextColor(RGB(255, 255, 255));
        canvas.dc.TextOut(2, 3, CString("Wm"));
        const CSize extent = canvas.dc.GetTextExtent(CString("Wm"));
        int paperInside = 0, boxInside = 0, changedOutside = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x) {
                const bool inside = x >= 2 && x < 2 + extent.cx && y >= 3 && y < 3 + extent.cy;
                const COLORREF pixel = canvas.At(x, y);
                // Only exact colours are counted, so glyph pixels blended with what lies behind
                // them fall into neither count.
                paperInside += inside && pixel == paper;
                boxInside += inside && pixel == box;
                changedOutside += !inside && pixel != paper;
            }
        EXPECT_EQ(changedOutside, 0);
        if (mode == OPAQUE) {
            // In opaque mode each pixel of the cell is either background colour or glyph, so no
            // paper may be left.
            EXPECT_EQ(paperInside, 0);
            EXPECT_GT(boxInside, 0);
        } else {
            EXPECT_GT(paperInside, 0);
            EXPECT_EQ(boxInside, 0);
        }
    }
}

TEST(DcTextPixels, FormattedTextIsClippedToItsRectangleUnlessToldNotTo)
{
    const COLORREF paper = RGB(255, 255, 255);
    for (UINT clip : {0u, DT_NOCLIP}) {
        Canvas canvas(80, 30, paper);
        canvas.dc.SetBkMode(TRANSPARENT);
        // Far narrower than the text, so the letters have to run past column 7 unless they are
        // clipped.
        CRect rect(0, 0, 8, 30);
        canvas.dc.DrawText(CString("WWWW"), &rect, DT_LEFT | DT_SINGLELINE | clip);
        int outside = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 8; x < 80; ++x)
                outside += canvas.At(x, y) != paper;
        if (clip)
            EXPECT_GT(outside, 0);
        else
            EXPECT_EQ(outside, 0);
    }
}
