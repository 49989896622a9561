// The report's rows: names in both languages at their places (with the
// historic English spellings), and one output's values on the rows of its
// column, five rows per band whatever the band's type.

#include <gtest/gtest.h>

#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "presets/ReportRows.h"

namespace {

TEST(ReportRows, NamesStandAtTheirRowsInBothLanguages)
{
    const std::vector<CString> chinese = ReportRowNames(true);
    const std::vector<CString> english = ReportRowNames(false);
    // Both sizes are asserted because the loop below indexes the lists by row without a check.
    ASSERT_EQ(chinese.size(), static_cast<size_t>(kReportRowCount));
    ASSERT_EQ(english.size(), static_cast<size_t>(kReportRowCount));
    // Band n starts at row 5 * (n - 1) with type, gain, frequency and Q, followed by an empty row.
    // Band 7 starts at row 30 and has its Q at 33; band 31 starts at 150, has its Q at 153 and
    // leaves 154 empty. The filters follow from row 155. The texts are compared exactly, so the
    // uneven English spellings are part of the expected result.
    const struct {
        int row;  // 0-based
        const char* chinese;
        const char* english;
    } cases[] = {
        {0, "均衡1类型", "EQ1 Type"}, {1, "均衡1增益", "EQ1 Gain"}, {2, "均衡1频率", "EQ1 Freq"},
        {3, "均衡1Q值", "EQ1 Q"},     {4, "", ""},                  {33, "均衡7Q值", "EQ7 Q"},
        {70, "均衡15类型", "EQ15 Type"}, {71, "均衡15增益", "EQ15Gain"}, {72, "均衡15频率", "EQ15req"},
        {73, "均衡15Q值", "EQ15Q"},   {146, "均衡30增益", "EQ30Gain"}, {153, "均衡31Q值", "EQ31Q"},
        {154, "", ""},                {155, "低切类型", "HPF_Type"}, {157, "低切斜率", "HPF_Oct"},
        {159, "高切类型", "LPF_Type"}, {161, "高切斜率", "LPF_Oct"}, {163, "相  位", "POL"},
        {164, "延  时", "Delay"},     {165, "增益", "Gain"},         {166, "静  音", "Mute"},
        {168, "限幅电平", "Threshold"}, {169, "响应时间", "Attach"}, {170, "释放时间", "Release"},
        {171, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chinese[c.row], c.chinese) << c.row;
        EXPECT_EQ(english[c.row], c.english) << c.row;
    }
}

class ReportColumnTest : public testing::Test {
protected:
    void SetUp() override { g_langChinese = 0; }
    // The flag is global and outlives the fixture, so it is reset here as well, even after a
    // failed test.
    void TearDown() override { g_langChinese = 0; }
    CKTV_Data device;
    // Refers into device, which therefore has to be declared first.
    CKTV_OutData& out = *device.GetOutput(0);
};

TEST_F(ReportColumnTest, AShelfBandShowsItsSlopeInItsQRowAndTheNextBandStaysOnItsRows)
{
    // Bands are counted from 0 here, so band 2 fills rows 10 to 14 and band 3 starts at 15. The
    // shelf's slope goes into row 13, where a Q would stand, and gain index 260 of the next band
    // reads 6.0dB in row 16.
    out.GetBand(2)->SetLowShelf(1);
    out.GetBand(3)->SetGainIndex(260);
    const std::vector<CString> column = ReportColumn(out, "1.000MS");
    ASSERT_EQ(column.size(), static_cast<size_t>(kReportRowCount));
    const CFilter& shelf = *out.GetBand(2);
    const CFilter& next = *out.GetBand(3);
    // Most expected values come from the objects' own text methods, so these cases test the
    // placement; the literals also pin the wording.
    const struct {
        int row;
        CString value;
    } cases[] = {
        {10, shelf.GetTypeText()}, {13, "12dB/Oct"},        {14, ""},
        {15, next.GetTypeText()},  {16, "6.0dB"},           {17, next.GetFreqText()},
        {18, next.GetQText()},     {155, out.GetHPF()->GetFamilyText()},
        {156, out.GetHPF()->GetFreqText()}, {157, out.GetHPF()->GetSlopeText()},
        {160, out.GetLPF()->GetFreqText()}, {163, out.GetPolarityText()},
        {164, "1.000MS"},          {165, out.GetGainText()}, {166, out.GetMuteText()},
        {168, out.GetLimitThresholdText()}, {169, out.GetLimitAttackText()}, {170, out.GetLimitReleaseText()},
    };
    EXPECT_EQ(shelf.GetTypeText(), "Lo_Shf");
    for (const auto& c : cases)
        EXPECT_EQ(column[c.row], c.value) << c.row;
}

TEST_F(ReportColumnTest, ValuesFollowTheLanguage)
{
    // The texts are made during the call, so the English one has to be fetched before the flag
    // changes. Row 0 is the type of the first band.
    const CString english = ReportColumn(out, "")[0];
    g_langChinese = 1;
    const CString chinese = ReportColumn(out, "")[0];
    EXPECT_EQ(english, "PEQ");
    EXPECT_EQ(chinese, "参量均衡");
}

}  // namespace
