/*
 * Turns LOGFONT descriptions into Qt fonts and checks the family, size, weight and style that come
 * out, including when several threads ask at once. Most tests build their input with one helper
 * and share a fixture that sets up the application first, because Qt fonts need it. The last two
 * check only arithmetic and the copying of face names, so they do without. The family checks hold
 * only where the Liberation and WenQuanYi fonts are installed.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <thread>
#include <vector>

#include "platform/ui/FontResolve.h"
#include "tests/platform/ui/TestApplication.h"

namespace {

// Starts from a zeroed structure, so styles and character set stay at zero unless a test sets them
// afterwards.
LOGFONT Description(LONG height, LONG weight, const char* face, BYTE pitchAndFamily = FF_SWISS)
{
    LOGFONT description{};
    description.lfHeight = height;
    description.lfWeight = weight;
    description.lfPitchAndFamily = pitchAndFamily;
    SetLogFontFace(description, face);
    return description;
}

class FontResolve : public ::testing::Test {
protected:
    void SetUp() override { EnsureTestApplication(); }
};

}  // namespace

TEST_F(FontResolve, FacesMapToTheInstalledFamiliesWithTheChineseFaceLast)
{
    // A known face decides by its name, even with no family bits, as "Times New Roman" shows. The
    // family bits matter for the unknown face, which becomes serif or monospaced according to
    // them. An empty face gets the sans serif one.
    const struct {
        const char* face;
        BYTE family;
        const char* served;
    } cases[] = {
        {"Arial", FF_SWISS, "Liberation Sans"},
        {"MS Sans Serif", 0, "Liberation Sans"},
        {"Microsoft Verdana", FF_SWISS, "Liberation Sans"},
        {"Times New Roman", 0, "Liberation Serif"},
        {"Unknown Face", FF_ROMAN, "Liberation Serif"},
        {"Unknown Face", FF_MODERN, "Liberation Mono"},
        {"", 0, "Liberation Sans"},
    };
    for (const auto& c : cases) {
        const QStringList families = FontFamiliesForFace(c.face, c.family, ANSI_CHARSET);
        // The Latin family comes first and the Chinese one second, so that Qt falls back to the
        // latter for characters the former lacks.
        ASSERT_EQ(families.size(), 2) << c.face;
        EXPECT_EQ(families.first(), QString::fromLatin1(c.served)) << c.face;
        EXPECT_EQ(families.last(), QStringLiteral("WenQuanYi Micro Hei")) << c.face;
        // The machine really has the family (the build script installs it).
        EXPECT_EQ(QFontInfo(ResolveLogFont(Description(-12, FW_NORMAL, c.face, c.family))).family(), QString::fromLatin1(c.served))
            << c.face;
    }
    EXPECT_EQ(FontFamiliesForFace("宋体", 0, GB2312_CHARSET), QStringList{QStringLiteral("WenQuanYi Micro Hei")});
}

TEST_F(FontResolve, PositiveHeightsAreCellHeightsAndNegativeOnesEmHeights)
{
    // A positive height covers ascent and descent together. Pixel sizes are whole numbers, so not
    // every cell height can be hit exactly, and one pixel of difference is allowed.
    for (LONG height : {12, 14, 15, 16, 18, 20}) {
        const QFont font = ResolveLogFont(Description(height, FW_NORMAL, "Arial"));
        const QFontMetrics metrics(font);
        EXPECT_LE(std::abs(metrics.height() - height), 1) << height;
        EXPECT_LT(font.pixelSize(), height) << "the em is smaller than the cell, height " << height;
    }
    EXPECT_EQ(ResolveLogFont(Description(-11, FW_NORMAL, "Arial")).pixelSize(), 11);
}

TEST_F(FontResolve, WeightAndStylesCarryOver)
{
    LOGFONT description = Description(16, FW_BOLD, "Arial");
    description.lfItalic = 1;
    description.lfUnderline = 1;
    const QFont font = ResolveLogFont(description);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    // FW_DONTCARE is zero and must not turn into the thinnest weight.
    EXPECT_EQ(ResolveLogFont(Description(16, FW_DONTCARE, "Arial")).weight(), QFont::Normal);
    EXPECT_EQ(ResolveLogFont(Description(16, FW_HEAVY, "Arial")).weight(), QFont::Black);
}

TEST_F(FontResolve, TheSystemFaceIsOneFixedStandIn)
{
    const QFont standIn = ResolveLogFont(SystemFontDescription());
    EXPECT_EQ(QFontMetrics(standIn).height(), 16);
    EXPECT_EQ(standIn.weight(), QFont::Bold);
    // Whatever size a caller asks of "System", it gets the same font.
    EXPECT_EQ(ResolveLogFont(Description(-20, FW_NORMAL, "System")), standIn);
    EXPECT_EQ(ResolveLogFont(Description(0, FW_NORMAL, "Arial")).pixelSize(), standIn.pixelSize());
}

TEST_F(FontResolve, ChineseTextInALatinFaceIsDrawnWithTheChineseFace)
{
    const QFont arial = ResolveLogFont(Description(-20, FW_NORMAL, "Arial"));
    QFont chinese(QStringLiteral("WenQuanYi Micro Hei"));
    // The em of 20 pixels matches the height of -20 above; otherwise the two images could not be
    // equal pixel by pixel.
    chinese.setPixelSize(20);
    const auto render = [](const QFont& font) {
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(2, 24, QString::fromUtf8("直通"));
        return image;
    };
    const QImage drawn = render(arial);
    EXPECT_EQ(drawn, render(chinese));
    // Two empty images would also be equal, so the comparison with a blank one proves that
    // something was drawn.
    QImage blank(drawn.size(), drawn.format());
    blank.fill(Qt::white);
    EXPECT_NE(drawn, blank);
}

// Workers that draw skins resolve fonts beside the user-interface thread.
TEST_F(FontResolve, ThreadsResolvingOneDescriptionGetOneAnswer)
{
    const LOGFONT description = Description(23, FW_SEMIBOLD, "Tahoma");  // resolved nowhere else
    std::vector<QFont> answers(6);
    std::vector<std::thread> threads;
    // Each thread writes its own element of a vector that was sized beforehand, so the answers
    // need no lock. They are read only after all threads have been joined.
    for (QFont& answer : answers)
        threads.emplace_back([&answer, &description] { answer = ResolveLogFont(description); });
    for (std::thread& thread : threads)
        thread.join();
    for (const QFont& answer : answers) {
        EXPECT_EQ(answer, answers.front());
        EXPECT_EQ(QFontMetrics(answer).height(), 23);
    }
    EXPECT_EQ(ResolveLogFont(description), answers.front());
}

TEST(PointSizeToHeight, RoundsTenthsOfAPointToNegativePixelHeights)
{
    // The height is tenths times dots per inch divided by 720: 80 * 96 / 720 is 10.67 and rounds
    // to 11, while 100 gives 13.33 and rounds to 13.
    EXPECT_EQ(PointSizeToHeight(80, 96), -11);
    EXPECT_EQ(PointSizeToHeight(100, 96), -13);
    EXPECT_EQ(PointSizeToHeight(120, 96), -16);
    EXPECT_EQ(PointSizeToHeight(60, 600), -50);
}

TEST(LogFontFace, LongFacesAreCutOnACharacterBoundary)
{
    LOGFONT description{};
    // Each character takes three bytes. A plain cut at 31 bytes would leave one stray byte of the
    // eleventh character and make the name invalid UTF-8.
    SetLogFontFace(description, "一二三四五六七八九十一二三四五六七八九十");  // 60 bytes
    EXPECT_EQ(std::string(description.lfFaceName), "一二三四五六七八九十");       // 30 bytes fit in 31
    // A null face clears the name left by the call before.
    SetLogFontFace(description, nullptr);
    EXPECT_STREQ(description.lfFaceName, "");
}
