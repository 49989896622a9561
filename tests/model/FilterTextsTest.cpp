#include "FilterTestSupport.h"

using FilterTexts = FilterTest;

TEST_F(FilterTexts, FamilyAndTypeTextsInBothLanguages)
{
    const struct {
        int value;
        const char *familyEnglish, *familyChinese, *typeEnglish, *typeChinese;
    } cases[] = {
        {0, "Link_Ril", "宁克", "PEQ", "参量均衡"},
        {1, "Bessel", "贝塞尔", "Lo_Shf", "低架"},
        {2, "Butter_W", "巴特沃斯", "Hi_Shf", "高架"},
        {3, "", "", "", ""},
        {-1, "", "", "", ""},
    };
    for (const auto& c : cases) {
        CFilter f;
        f.SetFamily(c.value, 0);
        f.SetType(c.value);
        g_langChinese = 0;
        EXPECT_EQ(f.GetFamilyText(), CString(c.familyEnglish)) << c.value;
        EXPECT_EQ(f.GetTypeText(), CString(c.typeEnglish)) << c.value;
        g_langChinese = 1;
        EXPECT_EQ(f.GetFamilyText(), CString(c.familyChinese)) << c.value;
        EXPECT_EQ(f.GetTypeText(), CString(c.typeChinese)) << c.value;
    }
}

TEST_F(FilterTexts, SlopeTextsByFilterMode)
{
    const struct {
        int mode, slope;
        const char* text;
    } cases[] = {
        {0, 0, "12dB/Oct"}, {0, 3, "30dB/Oct"}, {0, 6, "48dB/Oct"}, {0, 7, "OFF"}, {0, 8, ""},
        {1, 0, "12dB/Oct"}, {1, 1, "24dB/Oct"}, {1, 2, ""},         {2, 0, ""},
    };
    for (const auto& c : cases) {
        CFilter f;
        f.SetFilterMode(c.mode);
        f.SetSlope(c.slope, 0);
        EXPECT_EQ(f.GetSlopeText(), CString(c.text)) << c.mode << "/" << c.slope;
    }
    CFilter f;
    const char* shelfTexts[] = {"6dB/Oct", "12dB/Oct", ""};
    for (int slope = 0; slope < 3; ++slope) {
        f.SetSlope(slope, 0);
        EXPECT_EQ(f.GetShelfSlopeText(), CString(shelfTexts[slope]));
    }
}

TEST_F(FilterTexts, ValueTexts)
{
    CFilter f;
    MakeBand(f, 1000, 235, 95);
    EXPECT_EQ(f.GetFreqText(), CString("1000Hz"));
    EXPECT_EQ(f.GetGainText(), CString("3.5dB"));
    EXPECT_EQ(f.GetBandwidthText(), CString("1.00Oct"));
    EXPECT_EQ(f.GetQText(), CString("1.414"));
    f.SetBandwidthIndex(5);
    EXPECT_EQ(f.GetQText(), CString("14.42"));
    f.SetGainIndex(0);
    EXPECT_EQ(f.GetGainText(), CString("-20.0dB"));
}

TEST_F(FilterTexts, Labels)
{
    CFilter peq;
    MakeBand(peq, 1000, 235, 95);
    EXPECT_EQ(peq.GetLabel(), CString("PEQ 1000Hz 1.414Q 3.5dB"));
    peq.SetGEQMode(1);
    peq.ForceBypass(1);
    EXPECT_EQ(peq.GetLabel(), CString("GEQ 1000Hz 1.414Q 0.0dB"));

    CFilter low;
    MakeBand(low, 100, 260);
    low.SetShelfMode(2);
    EXPECT_EQ(low.GetLabel(), CString("Lo 100Hz 12dB/Oct 6.0dB"));

    CFilter high;
    MakeBand(high, 8000, 170);
    high.SetShelfMode(3);
    EXPECT_EQ(high.GetLabel(), CString("Hi 8000Hz 6dB/Oct -3.0dB"));

    CFilter hpf;
    MakeCrossover(hpf, FILTER_HPF, 120);
    EXPECT_EQ(hpf.GetLabel(), CString("120Hz "));
    hpf.SetType(9);
    hpf.SetFreq(300, 0);
    EXPECT_EQ(hpf.GetLabel(), CString("120Hz ")) << "an unknown type keeps the last label";
}
