/*
 * Sets g_langChinese, calls SetLanguageTexts and checks that labels and list items change
 * language. The flag is set first, since the texts are chosen during that call. A second test
 * repeats the switch to show that rewriting the lists neither adds items nor loses the selection.
 */
#include <gtest/gtest.h>

#include "tests/editors/OutputPageFixture.h"

namespace {

struct TextCase {
    int id;
    const char* chinese;
    const char* english;
};

constexpr TextCase kTexts[] = {
    {1471, "限幅电平", "Threshold"}, {1611, "响应时间", "Attach Time"}, {1612, "释放时间", "Release Time"},
    {6711, "输入右", "INR"},         {6710, "输入左", "INL"},           {1627, "增益", "Gain"},
    {1470, "延时", "Delay"},         {1860, "相位", "Polarity"},        {1432, "增益/dB", "Gain/dB"},
    {1430, "带宽/Oct", "BW/Oct"},    {1428, "高切", "LPF"},             {1427, "低切", "HPF"},
};

CString ItemText(CComboBox& list, int index)
{
    CString text;
    list.GetLBText(index, text);
    return text;
}

TEST_F(OutputPageTest, ShowsTheTextsOfTheCurrentLanguage)
{
    // Chinese comes first and English second, so the second pass has to replace texts that the
    // first one put there.
    for (const int chinese : {1, 0}) {
        g_langChinese = chinese;
        Page().SetLanguageTexts();
        for (const TextCase& c : kTexts)
            EXPECT_EQ(harness->TextOf(c.id), chinese ? c.chinese : c.english) << c.id;
        COutputChannelBlock& block = Page().ChannelBlock();
        EXPECT_EQ(ItemText(block.Polarity(), 1), chinese ? "反相" : "Pol-");
        EXPECT_EQ(ItemText(block.HpfFamily(), 0), chinese ? "宁克" : "Link_Ril");
        EXPECT_EQ(ItemText(block.LpfFamily(), 2), chinese ? "巴特沃斯" : "Butter_W");
    }
}

TEST_F(OutputPageTest, LanguageSwitchesKeepTheListsAndTheirSelections)
{
    COutputChannelBlock& block = Page().ChannelBlock();
    // Polarity and the high-pass family get a choice while the low-pass family is left without
    // one, so "nothing selected" (-1) has to survive the switches too.
    block.Polarity().SetCurSel(1);
    block.HpfFamily().SetCurSel(2);
    // Three rewrites in a row: a switch that appended its items would push the counts past 2 and
    // 3.
    for (const int chinese : {1, 0, 1}) {
        g_langChinese = chinese;
        Page().SetLanguageTexts();
        EXPECT_EQ(block.Polarity().GetCount(), 2);
        EXPECT_EQ(block.HpfFamily().GetCount(), 3);
        EXPECT_EQ(block.LpfFamily().GetCount(), 3);
        EXPECT_EQ(block.Polarity().GetCurSel(), 1);
        EXPECT_EQ(block.HpfFamily().GetCurSel(), 2);
        EXPECT_EQ(block.LpfFamily().GetCurSel(), -1);
    }
    // The slope and release lists keep the template's items in both languages.
    CComboBox* slopes = static_cast<CComboBox*>(Page().GetDlgItem(1014));
    CComboBox* releases = static_cast<CComboBox*>(Page().GetDlgItem(1614));
    EXPECT_EQ(slopes->GetCount(), 7);
    EXPECT_EQ(ItemText(*slopes, 6), "48dB/Oct");
    EXPECT_EQ(releases->GetCount(), 6);
    EXPECT_EQ(ItemText(*releases, 4), "Atk × 16");
}

}  // namespace
