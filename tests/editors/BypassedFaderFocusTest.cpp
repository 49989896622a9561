// A fader that takes the focus tells its page, and a bypassed band's fader
// stands at 0 dB while the band keeps its gain. On every page with band
// columns, and by every way a person moves the focus to a fader, that gain
// must come back when the band leaves bypass (on the linked outputs too).

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "editors/BandColumnBase.h"
#include "editors/EditorSelection.h"
#include "link/LinkSession.h"
#include "model/Effect_Data.h"
#include "model/ImageDefaults.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/LinkGroups.h"
#include "model/SessionFlags.h"
#include "platform/ui/WindowHost.h"
#include "tests/editors/EffectPageHarness.h"
#include "tests/editors/OutputPageHarness.h"
#include "tests/editors/SubwooferPageHarness.h"

namespace {

constexpr int kBand = 1;
constexpr int kPlusSixDb = 260;
constexpr int kSubwooferChannel = 5;

// A band's controls, whichever page holds them.
struct BandControls {
    CNumEdit& gain;
    CBitmapSlider& fader;
    CWnd& bypass;
    std::function<int()> bypassShown;
};

template <class Column>
BandControls ControlsOf(Column& column)
{
    return {column.gain, column.fader, column.bypass, [&column] { return column.bypass.GetCheck(); }};
}

// A page with band columns on a whole-device record, no device connected.
class BandPage {
public:
    virtual ~BandPage() = default;
    virtual CWnd& Window() = 0;
    virtual BandControls Controls(int band) = 0;
    // The band on the shown output and on every output linked to it.
    virtual std::vector<const CFilter*> Records(int band) = 0;
    // Bypass-all (or restore-all) clicked and its question accepted.
    virtual void ClickAllBypass() = 0;

protected:
    CKTV_Data data;
    CLinkSession session;
};

template <class Harness>
class PageIn : public BandPage {
public:
    CWnd& Window() override { return harness.page; }
    BandControls Controls(int band) override { return ControlsOf(harness.page.Column(band)); }

protected:
    PageIn() : harness(session, data) {}
    Harness harness;
};

class OutputBandPage : public PageIn<OutputPageHarness> {
public:
    OutputBandPage()
    {
        for (const int linked : kLinked)
            g_linkGroup[static_cast<size_t>(linked)] = 0;
        harness.Select(0);
    }
    std::vector<const CFilter*> Records(int band) override
    {
        return {data.GetOutput(0)->GetBand(band), data.GetOutput(kLinked[0])->GetBand(band),
                data.GetOutput(kLinked[1])->GetBand(band)};
    }
    void ClickAllBypass() override
    {
        harness.AnswerBoxes(IDOK);
        harness.Command(IDC_ALL_BYPASS);
    }

private:
    static constexpr int kLinked[] = {1, 3};
};

class EffectBandPage : public PageIn<EffectPageHarness> {
public:
    EffectBandPage() { harness.Show(); }
    std::vector<const CFilter*> Records(int band) override { return {data.GetEffect()->GetBand(band)}; }
    void ClickAllBypass() override
    {
        harness.AnswerBoxes(IDYES);
        harness.Click(IDC_FX_ALL_BYPASS);
    }
};

class SubwooferBandPage : public PageIn<SubwooferPageHarness> {
public:
    SubwooferBandPage() { harness.Show(); }
    std::vector<const CFilter*> Records(int band) override
    {
        return {data.GetOutput(kSubwooferChannel)->GetBand(band)};
    }
    void ClickAllBypass() override
    {
        harness.AnswerBoxes(IDYES);
        harness.Click(IDC_SW_ALL_BYPASS);
    }
};

// A left click at the middle of a control, through Qt's input events. A
// fader at 0 dB has its thumb there, so the click moves nothing.
void ClickMiddle(CWnd& control)
{
    QWidget* widget = control.Host()->Widget();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    PumpEvents();
}

void FocusAndPress(BandPage& page, CWnd& from, int qtKey)
{
    from.SetFocus();
    PumpEvents();
    PressKeyOn(page.Window(), qtKey);
}

// The ways a person moves the focus to the band's fader.
void ClickFader(BandPage& page) { ClickMiddle(page.Controls(kBand).fader); }
void ArrowFromTheLeftFader(BandPage& page) { FocusAndPress(page, page.Controls(kBand - 1).fader, Qt::Key_Right); }
void EnterFromTheGainEdit(BandPage& page) { FocusAndPress(page, page.Controls(kBand).gain, Qt::Key_Return); }

// The ways in and out of bypass.
void ClickBandBypass(BandPage& page) { ClickMiddle(page.Controls(kBand).bypass); }
void ClickAllBypass(BandPage& page) { page.ClickAllBypass(); }

struct FocusCase {
    const char* page;
    int channel;  // the current output while the page shows
    std::function<std::unique_ptr<BandPage>()> make;
    const char* focusWay;
    void (*focus)(BandPage&);
    const char* bypassWay;
    void (*bypass)(BandPage&);  // clicked once to bypass, once more to take it back
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.page << ", " << c.focusWay << ", " << c.bypassWay; }

std::vector<FocusCase> AllCases()
{
    struct Page {
        const char* name;
        int channel;
        std::function<std::unique_ptr<BandPage>()> make;
        std::vector<std::pair<const char*, void (*)(BandPage&)>> focusWays;
    };
    const Page pages[] = {
        {"output", 0, [] { return std::make_unique<OutputBandPage>(); },
         {{"click", ClickFader}, {"arrow walk", ArrowFromTheLeftFader}, {"Enter walk", EnterFromTheGainEdit}}},
        // These pages walk nothing with the keys: a click is the way to a fader.
        {"effect", 0, [] { return std::make_unique<EffectBandPage>(); }, {{"click", ClickFader}}},
        {"subwoofer", kSubwooferChannel, [] { return std::make_unique<SubwooferBandPage>(); }, {{"click", ClickFader}}},
    };
    const std::pair<const char*, void (*)(BandPage&)> bypassWays[] = {{"band bypass", ClickBandBypass},
                                                                       {"bypass all", ClickAllBypass}};
    std::vector<FocusCase> cases;
    for (const Page& page : pages)
        for (const auto& [focusWay, focus] : page.focusWays)
            for (const auto& [bypassWay, bypass] : bypassWays)
                cases.push_back({page.name, page.channel, page.make, focusWay, focus, bypassWay, bypass});
    return cases;
}

// Fresh tables, no device, English, the page's output current.
void StartSession(int channel)
{
    InitDataModelDefaults();
    g_deviceOnline = 0;
    g_langChinese = 0;
    g_currentChannel = channel;
}

class BypassedFaderFocusTest : public ::testing::TestWithParam<FocusCase> {
protected:
    void SetUp() override
    {
        StartSession(GetParam().channel);
        page = GetParam().make();
    }

    void TearDown() override
    {
        page.reset();
        g_currentChannel = 0;
    }

    // Typed into the band's gain edit, committed by moving the focus on.
    void TypeGain(const char* text)
    {
        CNumEdit& edit = page->Controls(kBand).gain;
        edit.SetFocus();
        PumpEvents();
        OutputPageHarness::Type(edit, text);
        page->Window().SetFocus();
        PumpEvents();
    }

    std::unique_ptr<BandPage> page;
};

TEST_P(BypassedFaderFocusTest, TheBandsGainComesBackOutOfBypass)
{
    const FocusCase& c = GetParam();
    const BandControls band = page->Controls(kBand);
    TypeGain("6.0");
    for (const CFilter* record : page->Records(kBand))
        ASSERT_EQ(record->GetGainIndex(), kPlusSixDb);

    c.bypass(*page);
    ASSERT_EQ(band.bypassShown(), 1);
    ASSERT_EQ(band.fader.GetValue(), kFlatGainIndex);

    c.focus(*page);
    EXPECT_EQ(CWnd::GetFocus(), &band.fader);
    EXPECT_EQ(band.fader.GetValue(), kFlatGainIndex);
    EXPECT_EQ(band.bypassShown(), 1);
    for (const CFilter* record : page->Records(kBand))
        EXPECT_EQ(record->IsBypassed(), 1);

    c.bypass(*page);
    EXPECT_EQ(band.bypassShown(), 0);
    EXPECT_EQ(band.fader.GetValue(), kPlusSixDb);
    for (const CFilter* record : page->Records(kBand)) {
        EXPECT_EQ(record->IsBypassed(), 0);
        EXPECT_EQ(record->GetGainIndex(), kPlusSixDb);
    }
}

INSTANTIATE_TEST_SUITE_P(PagesAndWays, BypassedFaderFocusTest, ::testing::ValuesIn(AllCases()));

TEST(BypassedFaderWalkTest, AnArrowWalkAcrossEveryFaderAfterBypassAllKeepsTheEqualiser)
{
    StartSession(0);
    CKTV_Data data;
    CLinkSession session;
    g_linkGroup[1] = 0;
    const auto gainOf = [](int band) { return 210 + 5 * band; };  // never 0 dB
    for (const int channel : {0, 1})
        for (int band = 0; band < kPageBands; ++band)
            data.GetOutput(channel)->GetBand(band)->SetGainIndex(gainOf(band));
    OutputPageHarness harness(session, data);
    harness.Select(0);
    harness.AnswerBoxes(IDOK);
    harness.Command(IDC_ALL_BYPASS);
    ASSERT_EQ(data.GetOutput(0)->IsAllBypassed(), 1);

    harness.page.Column(0).fader.SetFocus();
    PumpEvents();
    for (int band = 0; band < kPageBands; ++band)
        harness.PressKey(Qt::Key_Right);
    EXPECT_EQ(harness.FocusId(), IDC_BAND_FADER);  // once around

    harness.Command(IDC_ALL_BYPASS);
    EXPECT_EQ(data.GetOutput(0)->IsAllBypassed(), 0);
    for (const int channel : {0, 1})
        for (int band = 0; band < kPageBands; ++band)
            EXPECT_EQ(data.GetOutput(channel)->GetBand(band)->GetGainIndex(), gainOf(band)) << channel << " " << band;
    g_currentChannel = 0;
}

}  // namespace
