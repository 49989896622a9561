// The volume limits page in the System window, typed into as a person does:
// the two values of a pair narrow each other's range, and Update sends only
// the limits that changed, in order, or nothing and says why.

#include <gtest/gtest.h>

#include "tests/editors/SystemWindowFixture.h"

namespace {

enum Limit { MIC_MAX, MIC_MIN, MUSIC_MAX, MUSIC_MIN, EFFECT_MAX, EFFECT_MIN };

class VolumeLimitsPageTest : public SystemWindowTest {
protected:
    void SetUp() override
    {
        SystemWindowTest::SetUp();
        StoreDefaults();
    }

    // The defaults: microphone and music 90 and 40, effect 100 and 40.
    static void StoreDefaults()
    {
        for (const auto& [index, value] : {std::pair{8, 90}, {9, 40}, {12, 90}, {13, 40}, {10, 100}, {11, 40}})
            g_systemSettings[static_cast<size_t>(index)] = static_cast<BYTE>(value);
    }

    void TypeLimit(Limit limit, const char* text) { TypeInto(Volume().Edit(limit), text); }

    std::pair<int, int> Range(Limit limit)
    {
        std::pair<int, int> range;
        Volume().Spin(limit).GetRange32(range.first, range.second);
        return range;
    }

    void ClickUpdate() { person::ClickOn(*Volume().GetDlgItem(1514)); }
};

TEST_F(VolumeLimitsPageTest, TheValuesOfAPairNarrowEachOthersRange)
{
    Open();
    EXPECT_EQ(person::TextOf(Volume().Edit(MIC_MAX)), "10dB");
    EXPECT_EQ(person::TextOf(Volume().Edit(EFFECT_MAX)), "100%");
    EXPECT_EQ(Range(MIC_MIN), std::make_pair(0, 90));
    EXPECT_EQ(Range(EFFECT_MAX), std::make_pair(40, 100));

    TypeLimit(MIC_MIN, "0");
    EXPECT_EQ(Volume().Value(MIC_MIN), 80);
    EXPECT_EQ(Range(MIC_MAX), std::make_pair(80, 90));
    // The partner keeps showing its own value in its new range.
    EXPECT_EQ(person::TextOf(Volume().Edit(MIC_MAX)), "10dB");
    EXPECT_EQ(Volume().Spin(MIC_MAX).GetPos(), 90);

    TypeLimit(MUSIC_MAX, "-20");
    EXPECT_EQ(Range(MUSIC_MIN), std::make_pair(0, 60));
    EXPECT_EQ(person::TextOf(Volume().Edit(MUSIC_MIN)), "-40dB");
    // Above the largest value the smallest one cannot go.
    TypeLimit(MUSIC_MIN, "-10");
    EXPECT_EQ(Volume().Value(MUSIC_MIN), 60);
    EXPECT_EQ(Volume().Spin(MUSIC_MIN).GetPos(), 60);
    EXPECT_EQ(person::TextOf(Volume().Edit(MUSIC_MIN)), "-20dB");
    EXPECT_EQ(Range(MUSIC_MAX), std::make_pair(60, 90));

    EXPECT_EQ(g_systemEditFlags[EDIT_MIC_LIMITS], 1);
    EXPECT_EQ(g_systemEditFlags[EDIT_MUSIC_LIMITS], 1);
    EXPECT_EQ(g_systemEditFlags[EDIT_EFFECT_LIMITS], 0);
    // Nothing is stored or sent before an update.
    EXPECT_EQ(g_systemSettings[9], 40);
    EXPECT_TRUE(ItemsUpToMarker().empty());
}

TEST_F(VolumeLimitsPageTest, UpdateSendsOnlyTheChangedBytesInOrder)
{
    for (bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "zh" : "en");
        StoreDefaults();
        Open(chinese);
        TypeLimit(EFFECT_MIN, "30");
        TypeLimit(MUSIC_MAX, "0");
        TypeLimit(MIC_MAX, "5");
        MarkRequests();
        const size_t shown = boxes.Count();
        ClickUpdate();
        EXPECT_EQ(BoxesSince(shown), std::vector<std::string>{chinese ? "更新成功!" : "Update Success!"});
        EXPECT_EQ(WritesUpToMarker(),
                  (std::vector<Write>{{34, std::string(1, 85)}, {38, std::string(1, 80)}, {37, std::string(1, 30)}}));
        EXPECT_EQ(g_systemSettings[8], 85);
        EXPECT_EQ(g_systemSettings[12], 80);
        EXPECT_EQ(g_systemSettings[11], 30);
        EXPECT_EQ(g_systemSettings[9], 40);
        for (int flag : {EDIT_MIC_LIMITS, EDIT_MUSIC_LIMITS, EDIT_EFFECT_LIMITS})
            EXPECT_EQ(g_systemEditFlags[static_cast<size_t>(flag)], 0);
        window.reset();
    }
}

TEST_F(VolumeLimitsPageTest, AValueChangedBackSendsNothingButStillClearsItsFlag)
{
    Open();
    TypeLimit(MIC_MAX, "0");
    TypeLimit(MIC_MAX, "10");
    EXPECT_EQ(g_systemEditFlags[EDIT_MIC_LIMITS], 1);
    // Enter in a limit's field updates as the button does.
    person::ClickOn(Volume().Edit(MIC_MIN));
    person::Press(Qt::Key_Return);
    EXPECT_EQ(BoxesSince(0), std::vector<std::string>{"Update Success!"});
    EXPECT_EQ(g_systemEditFlags[EDIT_MIC_LIMITS], 0);
    EXPECT_TRUE(ItemsUpToMarker().empty());
    EXPECT_TRUE(window->IsWindowVisible());
    // With no flag set, Update does nothing at all.
    ClickUpdate();
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST_F(VolumeLimitsPageTest, OfflineAnUpdateShowsTheFailureAndKeepsTheChanges)
{
    Open();
    TypeLimit(MIC_MAX, "0");
    TypeLimit(EFFECT_MAX, "90");
    GoOffline();
    ClickUpdate();
    EXPECT_EQ(BoxesSince(0), std::vector<std::string>{"Connection failure!"});
    EXPECT_EQ(g_systemSettings[8], 90);
    EXPECT_EQ(g_systemSettings[10], 100);
    EXPECT_EQ(g_systemEditFlags[EDIT_MIC_LIMITS], 1);
    EXPECT_EQ(g_systemEditFlags[EDIT_EFFECT_LIMITS], 1);

    ASSERT_TRUE(ConnectOnline());
    // The connection read the device's own limits back: here the ones the page started from.
    StoreDefaults();
    MarkRequests();
    ClickUpdate();
    EXPECT_EQ(ItemsUpToMarker(), (std::vector<int>{34, 36}));
    EXPECT_EQ(g_systemSettings[8], 80);
    EXPECT_EQ(g_systemSettings[10], 90);
}

}  // namespace
