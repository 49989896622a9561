// The tabbed editor host as a person meets it: after start-up the
// microphone page shows and the other three are hidden; a click on a tab
// shows its page, loaded from the record, and hides the one before.

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>

#include "editors/EditorSelection.h"
#include "editors/LinkGroupSends.h"
#include "editors/SystemItemSends.h"
#include "editors/TabDlg.h"
#include "link/LinkSession.h"
#include "model/ImageDefaults.h"
#include "model/KTV_Data.h"
#include "model/Music_InData.h"
#include "model/SessionFlags.h"
#include "platform/ui/ModalRun.h"
#include "tests/editors/OutputPageHarness.h"
#include "tests/editors/PagePictures.h"
#include "tests/support/PersonInput.h"

namespace {

// Builds the host as a child of a plain visible window, beside the graph it is given, with a fresh
// record for each test. Tests then act through tab clicks or ShowPage and read back which pages
// are visible.
class TabHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDataModelDefaults();
        g_deviceOnline = 0;
        g_langChinese = 0;
        g_currentChannel = 0;
        data = std::make_unique<CKTV_Data>();
        // A value for the music page's gate that a test later looks for, to show that the page was
        // filled from this record.
        data->GetMusic(0)->SetNoiseGate(33);
        // The parent has to be visible: IsWindowVisible is false for a child of a hidden window,
        // and Shown would then report no page at all.
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 1200, 760, nullptr, nullptr);
        graph.Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 440, 710, 740), &m_host, 1000);
        graph.SetDataSource(data.get());
        graph.StopNotifyTimer();
        // The record and the graph are handed over before Create, because the first page is
        // already on show when Create and the pending events are done.
        host.SetReferences({&session.GetTransfers(), &groupSends, &systemSends}, data.get(), &graph);
        ASSERT_TRUE(host.Create(&m_host));
        host.ShowWindow(SW_SHOW);
        PumpEvents();
    }

    void TearDown() override
    {
        // The windows go before the record, since the host and the graph were given a plain
        // pointer to it, and the children go before their parent.
        host.DestroyWindow();
        graph.DestroyWindow();
        m_host.DestroyWindow();
        data.reset();
        g_langChinese = 0;
    }

    bool Shown(int page) { return host.PageWindow(page).IsWindowVisible() != 0; }
    // Gives the page number when exactly one page shows and -1 when none does. Once a second page
    // is found the result is -2 and stays so, because only -1 can turn into a page number.
    int ShownPage()
    {
        int shown = -1;
        for (int k = 0; k < CTabDlg::PAGE_COUNT; ++k)
            if (Shown(k))
                shown = shown == -1 ? k : -2;
        return shown;  // -2: more than one
    }
    // A left click in the middle of tab k.
    void ClickTab(int k)
    {
        // The rectangle is in the tab control's client coordinates, which is what the mouse click
        // expects for that widget. Clicking, rather than calling ShowPage, also tests that the
        // control's change of selection reaches the host.
        CRect tab;
        host.Tabs().GetItemRect(k, &tab);
        QTest::mouseClick(person::WidgetOf(host.Tabs()), Qt::LeftButton, Qt::NoModifier,
                          QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
        PumpEvents();
    }

    // Both senders are built on this session. Members are destroyed in reverse order, so declaring
    // it first lets it outlive them.
    CLinkSession session;
    CLinkGroupSends groupSends{session, [](int) { return 0; }};
    CSystemItemSends systemSends{session};
    std::unique_ptr<CKTV_Data> data;
    CFStatic graph;
    CTabDlg host;

private:
    CWnd m_host;
};

TEST_F(TabHostTest, AfterStartUpTheMicrophonePageAloneShows)
{
    EXPECT_EQ(ShownPage(), CTabDlg::PAGE_MIC);
    const char* const texts[] = {" MIC ", " Music ", " Effect ", " Output "};
    // Stops the test on a wrong count, as the loop below reads four tabs by index.
    ASSERT_EQ(host.Tabs().GetItemCount(), 4);
    for (int k = 0; k < 4; ++k) {
        TCITEM item{};
        char text[32] = {};
        // The mask asks for the text alone, which is copied into the local buffer up to the length
        // given.
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        host.Tabs().GetItem(k, &item);
        EXPECT_STREQ(text, texts[k]);
    }
    // Each page lies in the tab control's page area.
    CRect area = host.PageRect();
    for (int k = 0; k < CTabDlg::PAGE_COUNT; ++k) {
        CRect page;
        host.PageWindow(k).GetWindowRect(&page);
        // GetWindowRect answers in screen coordinates, while the page area is relative to the tab
        // control, so the rectangle is converted before the two are compared.
        host.Tabs().ScreenToClient(&page);
        EXPECT_EQ(page, area) << "page " << k;
    }
}

TEST_F(TabHostTest, ClickingOutputShowsTheOutputPageAndHidesTheMicrophonePage)
{
    ClickTab(CTabDlg::PAGE_OUTPUT);
    EXPECT_EQ(host.Tabs().GetCurSel(), CTabDlg::PAGE_OUTPUT);
    EXPECT_EQ(ShownPage(), CTabDlg::PAGE_OUTPUT);
    EXPECT_FALSE(Shown(CTabDlg::PAGE_MIC));
    // Compares pointers: the page must work on the record's own first output and not on another
    // object with equal values.
    EXPECT_EQ(host.OutputPage().CurrentOutput(), data->GetOutput(0));
}

TEST_F(TabHostTest, AShownPageIsLoadedFromTheRecord)
{
    ClickTab(CTabDlg::PAGE_MUSIC);
    EXPECT_EQ(ShownPage(), CTabDlg::PAGE_MUSIC);
    EXPECT_EQ(host.MusicPage().ValueSpin(IN_GATE).GetPos(), 33);
    ClickTab(CTabDlg::PAGE_EFFECT);
    EXPECT_EQ(ShownPage(), CTabDlg::PAGE_EFFECT);
}

TEST_F(TabHostTest, AnIndexOutsideThePagesChangesNothing)
{
    // Starts from the music page rather than the one shown at start-up, so that a fall back to the
    // first page would be caught too.
    host.ShowPage(CTabDlg::PAGE_MUSIC);
    // One below the first page, the first number past the four tabs, and one far beyond.
    for (int index : {-1, 4, 100}) {
        host.ShowPage(index);
        EXPECT_EQ(ShownPage(), CTabDlg::PAGE_MUSIC) << index;
    }
}

// Pictures of the microphone and the music page in both languages, as the
// host shows them, for people to look at; and every field still takes typing.
TEST_F(TabHostTest, TheInputPagesShowWholeInBothLanguages)
{
    for (int chinese : {0, 1}) {
        // The language changes while the host stays open, so the pages have to show whole without
        // being created again.
        g_langChinese = chinese;
        for (int page : {CTabDlg::PAGE_MIC, CTabDlg::PAGE_MUSIC}) {
            host.ShowPage(page);
            PumpEvents();
            const std::string name = "tab-host-page" + std::to_string(page) + (chinese ? "-zh" : "-en");
            SavePagePicture(host.PageWindow(page), name.c_str());
            EXPECT_TRUE(ControlsOutside(host.PageWindow(page)).empty()) << "page " << page;
            EXPECT_TRUE(person::EditsRefusingTyping(host.PageWindow(page)).empty()) << "page " << page;
        }
    }
}

}  // namespace
