// The music page's own behaviour: its nine- and seven-band layouts by
// g_deviceMode and the switch between them, and the source buttons.

#include "editors/SystemItemSends.h"
#include "model/DeviceImage.h"
#include "model/Music_InData.h"
#include "tests/editors/InputPageFixture.h"

namespace {

class MusicPageTest : public InputPageTest<CMusicDlg> {
protected:
    void ShowMode(int mode)
    {
        g_deviceMode = mode;
        P().LoadChannel();
    }
    CString Item(int band, int item)
    {
        CString text;
        P().Column(band).type.GetLBText(item, text);
        return text;
    }
    std::pair<int, int> FreqRange(int band)
    {
        int lower = 0;
        int upper = 0;
        P().Column(band).freqSpin.GetRange32(lower, upper);
        return {lower, upper};
    }
};

TEST_F(MusicPageTest, NineBandsWithTheFiltersInModeOne)
{
    ShowMode(1);
    const BandRowIds& rows = Ids().bands;
    for (int id : {rows.fader + 7, rows.fader + 8, rows.widthEdit + 6, rows.widthEdit + 7, Ids().hpf.edit,
                   Ids().lpf.family, Ids().values[IN_DELAY].edit, Ids().polarityButton, Ids().groups[1]})
        EXPECT_TRUE(harness->Visible(id)) << id;
    EXPECT_FALSE(harness->Visible(rows.widthEdit + 8));
    EXPECT_EQ(FreqRange(6), std::make_pair(20, 20000));
    EXPECT_EQ(Item(6, 0), CString("PEQ"));
    EXPECT_FALSE(harness->Enabled(rows.type + 6));
    EXPECT_EQ(Item(8, 1), CString("Hi/12"));
    EXPECT_TRUE(harness->Enabled(rows.type + 8));
}

// Band 6 becomes the high shelf: 2000..20000 Hz and its own slope list,
// while band 8's list offers only "PEQ", disabled.
TEST_F(MusicPageTest, SevenBandsInModeTwoInBothLanguages)
{
    data->GetMusic(0)->GetBand(6)->SetType(FILTER_HIGH_SHELF);
    data->GetMusic(0)->GetBand(6)->SetFreq(1000, 0);
    ShowMode(2);
    const BandRowIds& rows = Ids().bands;
    for (int id : {rows.fader + 7, rows.fader + 8, rows.bypass + 8, rows.title + 7, rows.widthEdit + 6,
                   rows.qEdit + 6, rows.widthEdit + 8, Ids().hpf.edit, Ids().lpf.family, Ids().values[IN_DELAY].edit,
                   Ids().polarityList, Ids().polarityButton, Ids().groups[1]})
        EXPECT_FALSE(harness->Visible(id)) << id;
    EXPECT_TRUE(harness->Visible(rows.fader + 6));
    EXPECT_EQ(FreqRange(6), std::make_pair(2000, 20000));
    EXPECT_EQ(P().Column(6).freqSpin.GetPos(), 2000);
    EXPECT_EQ(Item(6, 0), CString("Hi/6"));
    EXPECT_TRUE(harness->Enabled(rows.type + 6));
    EXPECT_EQ(Item(8, 0), CString("PEQ"));
    EXPECT_FALSE(harness->Enabled(rows.type + 8));
    harness->Choose(rows.type + 6, 1);
    EXPECT_EQ(data->GetMusic(0)->GetBand(6)->GetHighShelfSlope(), 1);
    g_langChinese = 1;
    ShowMode(2);
    EXPECT_EQ(Item(6, 1), CString("高架/12"));
    EXPECT_EQ(Item(8, 0), CString("参量"));
}

TEST_F(MusicPageTest, TheModeSwitchReRangesTheBandsBothWays)
{
    ShowMode(2);
    ShowMode(1);
    const BandRowIds& rows = Ids().bands;
    EXPECT_EQ(FreqRange(6), std::make_pair(20, 20000));
    EXPECT_EQ(FreqRange(8), std::make_pair(2000, 20000));
    EXPECT_TRUE(harness->Visible(rows.fader + 8));
    EXPECT_TRUE(harness->Visible(rows.qEdit + 6));
    EXPECT_EQ(Item(6, 0), CString("PEQ"));
    // Band 8 was set up although the page was created and first shown in either mode.
    Enter(rows.gainSpin + 8, rows.gainEdit + 8, 330);
    EXPECT_EQ(data->GetMusic(0)->GetBand(8)->GetGainIndex(), 330);
    EXPECT_EQ(P().Column(8).fader.GetValue(), 330);
}

TEST_F(MusicPageTest, InModeTwoTheGraphsBandsSevenAndEightChangeNothing)
{
    ShowMode(2);
    for (int b : {7, 8}) {
        const int shown = P().Column(b).gainSpin.GetPos();
        data->GetMusic(0)->GetBand(b)->SetGainIndex(390);
        P().RefreshBand(b);
        EXPECT_EQ(P().Column(b).gainSpin.GetPos(), shown);
    }
}

// The source byte is zero-based, as the main view's IN1/IN2 switch and the
// system page write it: button n stands for byte n - 1.
TEST_F(MusicPageTest, ASourceButtonStoresItsSourceZeroBased)
{
    for (int stored : {0, 3, 9}) {
        g_systemSettings[0] = static_cast<BYTE>(stored);
        P().LoadChannel();
        for (int k = 0; k < kMusicSources; ++k)
            EXPECT_EQ(P().SourceButton(k).GetCheck(), k == stored ? 1 : 0) << "byte " << stored;
    }
    // Without a sender the page changes nothing.
    harness->Command(IDC_MUSIC_SOURCE + 2);
    EXPECT_EQ(g_systemSettings[0], 9);
    CSystemItemSends sends(session);
    P().SetSystemSends(&sends);
    harness->Command(IDC_MUSIC_SOURCE + 2);
    EXPECT_EQ(g_systemSettings[0], 2);
    for (int k = 0; k < kMusicSources; ++k)
        EXPECT_EQ(P().SourceButton(k).GetCheck(), k == 2 ? 1 : 0);
    P().SetSystemSends(nullptr);
    g_systemSettings[0] = 0;
}

}  // namespace
