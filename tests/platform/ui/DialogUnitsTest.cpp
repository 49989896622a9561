// Dialog units turn into pixels from the template font as the system
// computes them, and the form of the main window fits its frame.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>

#include "platform/core/MulDiv.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/FontResolve.h"
#include "tests/platform/ui/TestTemplates.h"
#include "tests/platform/ui/TestWindows.h"

namespace {

// The base units computed here from the metrics of the font the layer uses.
DialogBaseUnits FromMetrics(const char* face, int pointSize)
{
    const QFont font = ResolveLogFont(TemplateFont(face, pointSize));
    const int letters = QFontMetrics(font).horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const QFontMetricsF metrics(font);
    return {(letters / 26 + 1) / 2, static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()))};
}

}  // namespace

TEST(DialogUnits, BaseUnitsComeFromTheTemplateFontAndSystemIsFixed)
{
    for (const auto& [face, size] : {std::pair{"Arial", 7}, std::pair{"Arial", 8}, std::pair{"Arial", 10}}) {
        const DialogBaseUnits expected = FromMetrics(face, size);
        const DialogBaseUnits base = BaseUnitsOf(face, size);
        EXPECT_EQ(base.x, expected.x) << face << size;
        EXPECT_EQ(base.y, expected.y) << face << size;
    }
    // Arial 8 at 96 dots per inch: the em is 11 pixels.
    EXPECT_EQ(TemplateFont("Arial", 8).lfHeight, -11);
    const DialogBaseUnits system = BaseUnitsOf("System", 10);
    EXPECT_EQ(system.x, 8);
    EXPECT_EQ(system.y, 16);
    EXPECT_EQ(BaseUnitsOf("system", 8).y, 16);
}

TEST(DialogUnits, EachEdgeIsRoundedOnItsOwn)
{
    const DialogBaseUnits base{6, 13};
    const RECT pixels = DialogUnitsToPixels(RECT{7, 1, 7 + 817, 1 + 129}, base);
    EXPECT_EQ(pixels.left, MulDiv(7, 6, 4));
    EXPECT_EQ(pixels.left, 11);  // 10.5 rounds away from zero
    EXPECT_EQ(pixels.right - pixels.left, 1225);
    EXPECT_EQ(pixels.bottom - pixels.top, 209);
}

TEST(DialogUnits, TheMainFormFitsItsFrameAndItsTabAreaIsThePageBackground)
{
    RecordingWnd frame;
    CreatePopup(frame, 1260, 725);
    CDialog form(kFormTemplate, &frame);
    ASSERT_TRUE(form.CreateIndirect(&kFormTemplate, &frame));
    const DialogBaseUnits base = BaseUnitsOf("Arial", 8);
    CRect client;
    form.GetClientRect(&client);
    EXPECT_EQ(client.Width(), MulDiv(832, base.x, 4));
    EXPECT_EQ(client.Height(), MulDiv(391, base.y, 8));
    // About 1248 by 635 pixels: inside the fixed 1260 by 725 main window.
    EXPECT_GE(client.Width(), 1240);
    EXPECT_LE(client.Width(), 1260);
    EXPECT_LE(client.Height(), 680);
    // The pages are moved to the client rectangle of the tab control, which
    // is the size of the output page's background bitmap.
    CRect tab;
    form.GetDlgItem(1368)->GetClientRect(&tab);
    EXPECT_EQ(tab.Width(), 1225);
    EXPECT_EQ(tab.Height(), 209);
    RECT units{0, 0, 4, 8};
    form.MapDialogRect(&units);
    EXPECT_EQ(units.right, base.x);
    EXPECT_EQ(units.bottom, base.y);
}
