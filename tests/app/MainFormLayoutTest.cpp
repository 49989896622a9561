// The main form as a person sees it: the tab area is exactly the output
// page's backdrop and shows the whole page, its switches and band 31
// included, and the PEQ/GEQ switch takes a click where it is seen; the form
// fills the frame; the gain read-outs stand clear of
// their faders, tall enough for their text in both languages; the delay
// read-outs draw their black text on a light plate.

#include <QFontMetrics>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "app/RT6600Doc.h"
#include "app/ViewState.h"
#include "editors/EditorSelection.h"
#include "editors/OutputDlg.h"
#include "model/SessionFlags.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/DrawingLog.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowHost.h"
#include "res/LinkTemplates.h"
#include "res/OutputPageTemplate.h"
#include "res/SkinLooks.h"
#include "tests/app/MainViewFixture.h"

namespace {

constexpr int kTab = 1368;
const CSize kPageBackdrop{1225, 209};
constexpr int kLastBand = 30;

// A control's rectangle in the client coordinates of another window.
CRect RectIn(const CWnd& window, const CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    window.ScreenToClient(&rect);
    return rect;
}

bool Contains(const CRect& outer, const CRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

const DialogControl& TemplateControl(const DialogTemplate& dialog, int id)
{
    const auto found = std::find_if(dialog.controls.begin(), dialog.controls.end(),
                                    [id](const DialogControl& control) { return control.id == id; });
    EXPECT_NE(found, dialog.controls.end()) << id;
    return *found;
}

CSize PixelSize(const DialogTemplate& dialog, int id)
{
    const DialogControl& control = TemplateControl(dialog, id);
    const RECT units{control.x, control.y, control.x + control.cx, control.y + control.cy};
    const RECT pixels = DialogUnitsToPixels(units, BaseUnitsOf(dialog.fontFace, dialog.fontPointSize));
    return CSize(pixels.right - pixels.left, pixels.bottom - pixels.top);
}

CSize BitmapSize(UINT id)
{
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(id)) << id;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    return CSize(info.bmWidth, info.bmHeight);
}

QWidget* WidgetOf(const CWnd& window) { return window.Host()->Widget(); }

// The widest line of text one paint of the window draws.
int DrawnTextWidth(CWnd& window)
{
    CDrawingLog log;
    SetWindowDrawingLog(window.m_hWnd, &log);
    window.Invalidate();
    window.UpdateWindow();
    SetWindowDrawingLog(window.m_hWnd, nullptr);
    int widest = 0;
    for (const DrawRecord& record : log.Records())
        for (const DrawnLine& line : record.lines)
            widest = std::max(widest, line.width);
    return widest;
}

// Every visible control of the window that reaches into what shows of it lies
// wholly inside the area, and no two of them overlap.
void ExpectApartAndInside(const CWnd& window, const CRect& shows, const CRect& area, size_t atLeast)
{
    std::vector<std::pair<int, CRect>> shown;
    for (CWnd* child = window.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        const CRect rect = RectIn(window, *child);
        CRect reach;
        if (child->IsWindowVisible() && reach.IntersectRect(rect, shows))
            shown.emplace_back(child->GetDlgCtrlID(), rect);
    }
    EXPECT_GE(shown.size(), atLeast);
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [id, rect] = shown[i];
        EXPECT_TRUE(Contains(area, rect)) << id << " at " << rect.left << "," << rect.top << " to " << rect.right
                                          << "," << rect.bottom;
        for (size_t j = i + 1; j < shown.size(); ++j) {
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(rect, shown[j].second)) << id << " and " << shown[j].first;
        }
    }
}

class MainFormLayout : public MainViewTest {
protected:
    void TearDown() override
    {
        g_langChinese = 0;
        MainViewTest::TearDown();
    }

    void SetLanguage(int chinese)
    {
        g_langChinese = chinese;
        view->SetLanguageTexts();
        PumpFor(5);
    }

    CWnd& Item(int id) const
    {
        CWnd* item = view->GetDlgItem(id);
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }

};

}  // namespace

TEST_F(MainFormLayout, TheTabAreaIsThePageBackdropAndShowsTheSwitchesAndBand31)
{
    // The template's rectangle, turned into pixels as the layer does, and the live control.
    EXPECT_EQ(PixelSize(kMainFormTemplate, kTab), kPageBackdrop);
    CWnd& tab = Item(kTab);
    CRect area;
    tab.GetClientRect(&area);
    EXPECT_EQ(area.Size(), kPageBackdrop);
    EXPECT_EQ(BitmapSize(286), kPageBackdrop);
    EXPECT_EQ(BitmapSize(287), kPageBackdrop);

    COutputDlg& page = view->OutputPage();
    ASSERT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(RectIn(tab, page), area);
    const int shown[] = {5686, 1976, 5280 + kLastBand, 5200 + kLastBand, 4500 + kLastBand, 5000 + kLastBand,
                         5100 + kLastBand, 5320 + kLastBand};
    for (const int chinese : {0, 1}) {
        SetLanguage(chinese);
        for (const int id : shown) {
            CWnd* control = page.GetDlgItem(id);
            ASSERT_NE(control, nullptr) << id;
            EXPECT_TRUE(control->IsWindowVisible()) << id;
            const CRect rect = RectIn(tab, *control);
            EXPECT_FALSE(rect.IsRectEmpty()) << id;
            EXPECT_TRUE(Contains(area, rect)) << id << " at " << rect.left << "," << rect.top << " to " << rect.right
                                              << "," << rect.bottom << " (chinese " << chinese << ")";
        }
    }
    // The two switches where the page's template puts them, in its own font.
    const DialogControl& mode = TemplateControl(kOutputPageTemplate, 5686);
    RECT units{mode.x, mode.y, mode.x, mode.y};
    const RECT at = DialogUnitsToPixels(units, BaseUnitsOf("Arial", 7));
    EXPECT_EQ(RectIn(page, *page.GetDlgItem(5686)).TopLeft(), CPoint(at.left, at.top));
}

// Clicked where a person sees it: the switch is the window under the mouse
// there, and an output in GEQ mode goes back to PEQ.
TEST_F(MainFormLayout, AClickOnTheVisibleEqSwitchTurnsAGeqOutputBackToPeq)
{
    CKTV_OutData* output = view->GetDocument()->GetData()->GetOutput(g_currentChannel);
    output->SetGEQMode(1);
    view->ReloadOutputPage();
    CWnd& eqSwitch = *view->OutputPage().GetDlgItem(5686);
    QWidget* form = WidgetOf(*view);
    const CPoint centre = RectIn(*view, eqSwitch).CenterPoint();
    QWidget* under = form->childAt(centre.x, centre.y);
    ASSERT_EQ(under, WidgetOf(eqSwitch));
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(form, QPoint(centre.x, centre.y)));
    PumpFor(5);
    EXPECT_EQ(output->GetGEQMode(), 0);
    EXPECT_TRUE(view->OutputPage().GetDlgItem(5200)->IsWindowEnabled()) << "the band frequencies can be edited";
}

TEST_F(MainFormLayout, ThePageCaptionsAndBandNumbersFitTheirBoxesInBothLanguages)
{
    COutputDlg& page = view->OutputPage();
    for (const int chinese : {0, 1}) {
        SetLanguage(chinese);
        for (const int id : {1430, 1432, 5280, 5280 + kLastBand}) {
            CWnd& caption = *page.GetDlgItem(id);
            CRect box;
            caption.GetClientRect(&box);
            const int drawn = DrawnTextWidth(caption);
            EXPECT_GT(drawn, 0) << id;
            EXPECT_LE(drawn, box.Width()) << id << " chinese " << chinese;
        }
    }
}

TEST_F(MainFormLayout, TheFormFillsTheFrameAndItsBackdropCoversIt)
{
    CRect frameArea;
    app.m_pMainWnd->GetClientRect(&frameArea);
    CRect viewArea;
    view->GetClientRect(&viewArea);
    EXPECT_EQ(viewArea.Size(), frameArea.Size());
    EXPECT_EQ(RectIn(*app.m_pMainWnd, *view), frameArea);
    // The frame's client area is its fixed outer size less whatever frame the
    // platform draws: the backdrop covers the largest it can be.
    for (const UINT backdrop : {284u, 285u}) {
        EXPECT_GE(BitmapSize(backdrop).cx, viewArea.Width()) << backdrop;
        EXPECT_GE(BitmapSize(backdrop).cy, viewArea.Height()) << backdrop;
    }
    // The bottom right corner, where a light band showed, is the backdrop's.
    view->Invalidate();
    view->UpdateWindow();
    CClientDC dc(view);
    const COLORREF corner = dc.GetPixel(viewArea.right - 3, viewArea.bottom - 3);
    EXPECT_EQ(corner, dc.GetPixel(viewArea.right - 60, viewArea.bottom - 3));
    EXPECT_LT(GetRValue(corner) + GetGValue(corner) + GetBValue(corner), 3 * 80) << "the dark backdrop";
}

TEST_F(MainFormLayout, NoVisibleControlsOverlapAndAllLieInsideTheViewAndThePage)
{
    for (const int chinese : {0, 1}) {
        SetLanguage(chinese);
        // The frame's fixed outer size leaves about 1254 by 694 pixels under a
        // frame like the system's: the controls stay within that.
        CRect viewArea;
        view->GetClientRect(&viewArea);
        CRect underAFrame;
        underAFrame.IntersectRect(viewArea, CRect(0, 0, 1254, 694));
        ExpectApartAndInside(*view, viewArea, underAFrame, 60);
        // The page is larger than the tab area: what shows must lie inside it.
        CRect pageArea;
        Item(kTab).GetClientRect(&pageArea);
        ExpectApartAndInside(view->OutputPage(), pageArea, pageArea, 31 * 6);
    }
}

TEST_F(MainFormLayout, GainReadOutsStandBelowTheirFadersAndHoldTheirText)
{
    struct Readout {
        int edit;
        int fader;
    };
    std::vector<Readout> readouts{{2225, 2227}};
    for (int k = 0; k < 6; ++k)
        readouts.push_back({8630 + k, 8650 + k});
    for (const auto& [chinese, off] : {std::pair{0, "OFF"}, std::pair{1, "关闭"}}) {
        SetLanguage(chinese);
        for (const Readout& readout : readouts) {
            CWnd& edit = Item(readout.edit);
            const CRect field = RectIn(*view, edit);
            EXPECT_GE(field.top, RectIn(*view, Item(readout.fader)).bottom) << readout.edit;
            for (const char* text : {off, "-60dB", "0dB"}) {
                edit.SetWindowText(text);
                const QFontMetrics metrics = WidgetOf(edit)->fontMetrics();
                const QString shown = QString::fromUtf8(text);
                CRect inside;
                edit.GetClientRect(&inside);
                EXPECT_LE(metrics.height(), inside.Height()) << readout.edit << " " << text;
                EXPECT_LT(metrics.horizontalAdvance(shown), inside.Width()) << readout.edit << " " << text;
            }
        }
    }
}

TEST_F(MainFormLayout, DelayReadOutsDrawBlackTextOnALightPlateAndHoldTheLongestDelay)
{
    for (int k = 0; k < 6; ++k) {
        CWnd& readout = Item(8960 + k);
        readout.Invalidate();
        readout.UpdateWindow();
        CClientDC dc(&readout);
        CRect area;
        readout.GetClientRect(&area);
        EXPECT_EQ(dc.GetPixel(1, 1), skin::kLabelPlate) << k;
        EXPECT_EQ(dc.GetPixel(area.right - 2, area.bottom - 2), skin::kLabelPlate) << k;
    }
    // The plate reads under black: far lighter than the backdrop around it.
    const COLORREF plate = skin::kLabelPlate;
    EXPECT_GT(GetRValue(plate) + GetGValue(plate) + GetBValue(plate), 3 * 180);

    // 20 ms in every unit and language.
    constexpr int kLongestDelay = 960;
    CWnd& readout = Item(8960);
    CRect box;
    readout.GetClientRect(&box);
    for (const int chinese : {0, 1})
        for (const int unit : {0, 1, 2}) {
            g_langChinese = chinese;
            g_delayUnit = unit;
            const CString text = CRT6600View::FormatDelay(kLongestDelay);
            readout.SetWindowText(text);
            EXPECT_LE(DrawnTextWidth(readout), box.Width()) << text.c_str();
        }
    g_delayUnit = 0;
}
