// The effect page's captions in both languages, its looks and its keys.

#include <gtest/gtest.h>

#include <Qt>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/WindowHost.h"
#include "tests/editors/EffectPageFixture.h"

namespace {

class EffectPageTextsTest : public EffectPageTest {
protected:
    // Sends a press and a release to the Qt widget behind whichever window has the focus, so a
    // test must focus a control first or there is no window to ask for its host. sendEvent
    // delivers at once, which lets both events live on the stack; PumpEvents then runs whatever
    // the handlers posted. The widget is looked up once, so the release goes to it even if the
    // press has moved the focus.
    void PressKey(int qtKey)
    {
        QWidget* widget = CWnd::GetFocus()->Host()->Widget();
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
        PumpEvents();
    }
};

TEST_F(EffectPageTextsTest, EveryCaptionFollowsTheLanguage)
{
    struct Case {
        int id;
        const char* chinese;
        const char* english;
    };
    // The English captions repeat ("LoRatio" for 1469 and 1463, "Level" for 1784 and 1462), so a
    // mix-up between those ids shows only in the Chinese round.
    const Case cases[] = {
        {1467, "回声空间", "Space"},  {1468, "重复次数", "Repeat"},   {1784, "回声电平", "Level"},
        {1466, "回声延时", "Delay"},  {1469, "回声湿度", "LoRatio"},  {1465, "回声", "Echo"},
        {1463, "混响湿度", "LoRatio"}, {1460, "混响时间", "Time"},     {1461, "预延时", "PreDelay"},
        {1462, "混响电平", "Level"},  {1700, "高切", "LPF"},          {1699, "低切", "HPF"},
        {1435, "Q值", "Q"},           {1433, "频率/Hz", "Freq/Hz"},   {1436, "增益/dB", "Gain/dB"},
        {1434, "带宽/Oct", "BW/Oct"}, {6030, "均衡 1", "EQ 1"},       {6032, "均衡 3", "EQ 3"},
        {1869, "总旁路", "All ByPass"}, {1378, "旁路", "ByPass"},     {1380, "旁路", "ByPass"},
        {1459, "混响", "Reverb"},
    };
    // English runs second, so it has to replace the Chinese captions the first round set and
    // cannot pass on texts left from the template.
    for (const int chinese : {1, 0}) {
        g_langChinese = chinese;
        Page().SetLanguageTexts();
        for (const Case& c : cases)
            EXPECT_EQ(harness->TextOf(c.id), chinese ? c.chinese : c.english) << c.id;
    }
}

TEST_F(EffectPageTextsTest, TheTemplateKeepsItsEnglishTextsUntilTheTextsAreSet)
{
    // A second page whose texts this test never sets. 1869 reads "ByPass" here but "All ByPass"
    // once set, and 1378 changes from "Bypass" to "ByPass", so the spelling tells the two stages
    // apart.
    EffectPageHarness fresh(session, *data);
    EXPECT_EQ(fresh.TextOf(1869), "ByPass");
    EXPECT_EQ(fresh.TextOf(1378), "Bypass");
    EXPECT_EQ(fresh.TextOf(1459), "Reverb");
    const auto* slopes = static_cast<CComboBox*>(fresh.page.GetDlgItem(IDC_FX_HPF_SLOPE));
    // An ASSERT, because the GetLBText(1) below needs a second item.
    ASSERT_EQ(slopes->GetCount(), 2);
    CString item;
    slopes->GetLBText(1, item);
    EXPECT_EQ(item, "24dB/Oct");
}

TEST_F(EffectPageTextsTest, GroupBoxesHaveTheirFrameLook)
{
    for (int k = 0; k < 4; ++k) {
        COLORREF first = 0;
        COLORREF second = 0;
        Page().Group(k).GetColors(first, second);
        EXPECT_EQ(first, RGB(0, 147, 221)) << k;
        EXPECT_EQ(Page().Group(k).GetLineWidth(), 2) << k;
    }
}

TEST_F(EffectPageTextsTest, EnterAndEscapeCommitTheEditAndLeaveThePageOpen)
{
    EffectParamRow& row = Page().Row(FX_ECHO_LEVEL);
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Each key gets its own number, so Escape cannot pass on the 77 that Return stored: it
        // must commit 12, not restore the old value.
        const char* typed = key == Qt::Key_Return ? "77" : "12";
        row.edit.SetFocus();
        PumpEvents();
        OutputPageHarness::Type(row.edit, typed);
        PressKey(key);
        EXPECT_EQ(CWnd::GetFocus(), &Page()) << key;
        EXPECT_EQ(Effect().GetEchoLevel(), key == Qt::Key_Return ? 77 : 12) << key;
        EXPECT_EQ(row.fader.GetValue(), Effect().GetEchoLevel()) << key;
        EXPECT_TRUE(Page().IsWindowVisible()) << key;
    }
    // A dialog closes on these two commands by default, so they are also sent straight to the
    // page, without a key press.
    for (const int command : {IDOK, IDCANCEL}) {
        Page().SendMessage(WM_COMMAND, command, 0);
        EXPECT_TRUE(Page().IsWindowVisible()) << command;
    }
}

}  // namespace
