// The main view in either language: skins, button texts, lists and the
// listening position's name; the device's layout mode; the view's keys.

#include <QCoreApplication>
#include <QTest>

#include "app/RT6600Doc.h"
#include "controls/GraphViewFlags.h"
#include "link/LinkMessages.h"
#include "model/DeviceImage.h"
#include "model/FilterConstants.h"
#include "model/KTV_Data.h"
#include "model/SharedStrings.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/SkinLibrary.h"
#include "platform/ui/SkinRenderer.h"
#include "platform/ui/WindowHost.h"
#include "tests/app/MainViewFixture.h"
#include "tests/app/ButtonFaces.h"

namespace {

// Drives the started main window by messages, direct calls and typed keys, then compares what its
// controls show with the globals and records behind them. Language, device mode and listening
// position are globals: a command or link message acts on them, and the view brings its buttons,
// captions and lists into line. They outlive the window, so the teardown sets language and mode
// back before the base class closes the program.
class MainViewLanguage : public MainViewTest {
protected:
    void TearDown() override
    {
        g_langChinese = 0;
        SetToolkitLanguage(false);
        g_deviceMode = 1;
        MainViewTest::TearDown();
    }

    // The command toggles the language rather than picking one, so callers first compare
    // g_langChinese with the one they want.
    void SwitchLanguage() { view->SendMessage(WM_COMMAND, MAKEWPARAM(8800, BN_CLICKED), 0); }

    CString Text(int id)
    {
        CString text;
        view->GetDlgItemText(id, text);
        return text;
    }

    std::vector<CString> Items(int id)
    {
        auto* combo = static_cast<CComboBox*>(view->GetDlgItem(id));
        std::vector<CString> items;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString item;
            combo->GetLBText(i, item);
            items.push_back(item);
        }
        return items;
    }
};

// Expected bitmap ids and texts for one language. Texts are compared as stored, so "L&&Front"
// keeps the doubled ampersand that a Windows label would draw as one.
struct LanguageCase {
    int chinese;
    UINT channelOn;   // the current channel's button, CH1
    UINT channelOff;  // CH2, not current
    UINT polarity;    // CH1, not inverted
    UINT program;     // the Program button
    UINT connect;     // offline
    UINT pairLink;    // released
    const char* programText;
    const char* nameCaption;
    const char* positionName;
    std::vector<CString> families;
    const char* toolkitCancel;  // the toolkit's own Cancel button
};

}  // namespace

TEST_F(MainViewLanguage, EveryLanguageHasItsSkinsTextsListsAndPositionName)
{
    const LanguageCase cases[] = {
        {0, 323, 304, 3322, 8721, 8753, 3331, "Program", "Name", "L&&Front", {"Link_Ril", "Bessel", "Butter_W"}, "Cancel"},
        {1, 423, 404, 3326, 8701, 8751, 3341, "程序", "  组名", "前左", {"宁克", "贝塞尔", "巴特沃斯"}, "取消"},
    };
    auto* family = static_cast<CComboBox*>(view->GetDlgItem(5512));
    // An entry other than the first is chosen before the loop, to show that refilling the list
    // keeps the selected index: 2 is "Butter_W" and later "巴特沃斯".
    family->SetCurSel(2);
    for (const LanguageCase& c : cases) {
        if (g_langChinese != c.chinese)
            SwitchLanguage();
        EXPECT_EQ(g_langChineseCopy, c.chinese);
        EXPECT_TRUE(ShowsFace(view->Column(0).select, c.channelOn)) << c.chinese;
        EXPECT_TRUE(ShowsFace(view->Column(1).select, c.channelOff)) << c.chinese;
        EXPECT_TRUE(ShowsFace(view->Column(0).polarity, c.polarity)) << c.chinese;
        EXPECT_TRUE(ShowsFace(view->CommandButton(1), c.program)) << c.chinese;
        EXPECT_TRUE(ShowsFace(view->ConnectButton(), c.connect)) << c.chinese;
        EXPECT_TRUE(ShowsFace(view->PairLink(0), c.pairLink)) << c.chinese;
        EXPECT_EQ(Text(8801), CString(c.programText));
        EXPECT_EQ(Text(1483), CString(c.nameCaption));
        EXPECT_EQ(Text(2072), CString(c.positionName));
        EXPECT_EQ(Items(5512), c.families);
        EXPECT_EQ(Items(5502), c.families);
        EXPECT_EQ(family->GetCurSel(), 2) << c.chinese;
        // With no translator installed, translate returns its source text, which is what the
        // English row expects.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.toolkitCancel));
    }
}

TEST_F(MainViewLanguage, SkinsSharedByBothLanguagesDrawTheCaptionOfTheLanguageInUse)
{
    const UINT muteOff = 236;  // "静音" / "MUTE"
    const SkinBitmap* row = FindSkinBitmap(muteOff);
    ASSERT_NE(row, nullptr);
    // Chinese comes first so that the second pass has to return to English; an image kept from the
    // first pass would fail there.
    for (const int chinese : {1, 0}) {
        if (g_langChinese != chinese)
            SwitchLanguage();
        const QImage shown = LoadSkinBitmap(static_cast<int>(muteOff));
        EXPECT_EQ(shown, RenderSkin(*row, muteOff, chinese != 0)) << chinese;
        // The two renderings must differ, or the check above would also pass for a caption that
        // ignores the language.
        EXPECT_NE(shown, RenderSkin(*row, muteOff, chinese == 0)) << chinese;
        EXPECT_TRUE(ShowsFace(view->Column(0).mute, muteOff)) << chinese;
    }
}

TEST_F(MainViewLanguage, TheDevicesPositionReportIsShownAndKeptWithinTheFourPositions)
{
    struct Case {
        BYTE reported;
        int shown;
        const char* name;
    };
    // 7 lies past the last position and is cut to 3. The 0 comes last, so the mark has to travel
    // back from the last button to the first.
    for (const Case& c : {Case{1, 1, "C&&Front"}, Case{7, 3, "C&&Rear"}, Case{0, 0, "L&&Front"}}) {
        g_listenPosition = c.reported;
        // The message carries no position: the handler works on g_listenPosition and leaves the
        // limited value there.
        view->SendMessage(WM_LINK_POSITION_DELAYS, 0, 0);
        EXPECT_EQ(g_listenPosition, c.shown);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(view->PositionButton(p).GetCheck(), p == c.shown ? 1 : 0) << int{c.reported} << " " << p;
        EXPECT_EQ(Text(2072), CString(c.name));
    }
}

TEST_F(MainViewLanguage, ChoosingAPositionStoresItAndChoosingItAgainChangesNothing)
{
    view->SelectPosition(2, 1);
    EXPECT_EQ(g_listenPosition, 2);
    EXPECT_EQ(view->PositionButton(0).GetCheck(), 0);
    EXPECT_EQ(view->PositionButton(2).GetCheck(), 1);
    EXPECT_EQ(Text(2072), CString("R&&Front"));
    // The caption is overwritten by hand, so a second selection that refreshed the display would
    // put the position's name back and be noticed.
    view->PositionCaption().SetText("");
    view->SelectPosition(2, 1);
    EXPECT_EQ(Text(2072), CString(""));
}

TEST_F(MainViewLanguage, ALayoutModeShowsTheModelNameAndItsFiltersComeWithTheNextRefresh)
{
    CKTV_Data* data = view->GetDocument()->GetData();
    CMusic_InData* music = data->GetMusic(0);
    g_modelName = "DSP-68";
    // The mode travels in wParam. The title comes from g_modelName, which therefore has to be set
    // before the message.
    view->SendMessage(WM_LINK_DEVICE_MODE, 2, 0);
    EXPECT_EQ(g_deviceMode, 2);
    CString caption;
    AfxGetMainWnd()->GetWindowText(caption);
    EXPECT_EQ(caption, CString("DSP-68"));
    EXPECT_EQ(music->GetBand(6)->GetType(), FILTER_PEQ);

    // The settings message serves as the refresh. In mode 2 it makes band index 6 the high shelf;
    // back in mode 1, index 6 is a PEQ again and index 8 is the shelf.
    view->SendMessage(WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
    EXPECT_EQ(music->GetBand(6)->GetType(), FILTER_HIGH_SHELF);

    view->SendMessage(WM_LINK_DEVICE_MODE, 1, 0);
    view->SendMessage(WM_SETTINGCHANGE, 0, 0);
    EXPECT_EQ(music->GetBand(6)->GetType(), FILTER_PEQ);
    EXPECT_EQ(music->GetBand(8)->GetType(), FILTER_HIGH_SHELF);
}

TEST_F(MainViewLanguage, EnterInAGainFieldCommitsItAndTriggersNothingElse)
{
    CWnd* edit = view->GetDlgItem(8632);
    edit->SetFocus();
    // With the whole text selected, the typed value replaces the old one instead of being added to
    // it.
    edit->SendMessage(EM_SETSEL, 0, -1);
    QTest::keyClicks(edit->Host()->Widget(), "-24");
    QTest::keyClick(edit->Host()->Widget(), Qt::Key_Return);
    PumpFor(20);
    // Gain codes count decibels above -60, so -24 dB is stored as 36. Field 8632 belongs to output
    // index 2.
    EXPECT_EQ(view->GetDocument()->GetData()->GetOutput(2)->GetGain(), 36);
    EXPECT_EQ(view->Column(2).fader.GetValue(), 36);
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_TRUE(boxes.empty());
}
