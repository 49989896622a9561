// The echo and reverb columns of the effect page: every road into a value
// reaches the effect record, within the column's limits.

#include <gtest/gtest.h>

#include "tests/editors/EffectPageFixture.h"

namespace {

class EffectPageRowsTest : public EffectPageTest {
protected:
    int Stored(int param) { return (Effect().*EffectParamSpecOf(param).get)(); }

    void Commit(CWnd& edit, const char* text)
    {
        edit.SetFocus();
        PumpEvents();
        OutputPageHarness::Type(edit, text);
        Page().SetFocus();
        PumpEvents();
    }
};

TEST_F(EffectPageRowsTest, EveryRoadOfEveryColumnReachesTheRecord)
{
    for (int param = 0; param < kEffectParamCount; ++param) {
        const EffectParamSpec& spec = EffectParamSpecOf(param);
        EffectParamRow& row = Page().Row(param);
        // From the edit and from the spin: the spin's position, mirrored on the fader.
        for (const int id : {spec.edit, spec.spin}) {
            const int value = id == spec.edit ? spec.max / 2 : spec.max / 3;
            row.spin.SetPos(value);
            harness->Command(id);
            EXPECT_EQ(Stored(param), value) << spec.english << " from " << id;
            EXPECT_EQ(row.fader.GetValue(), value) << spec.english << " from " << id;
        }
        // From the fader, both while dragged and at the end: mirrored on the spin.
        for (const UINT message : {WM_SLIDER_MOVING, WM_SLIDER_MOVED}) {
            const int value = message == WM_SLIDER_MOVING ? spec.max : 1;
            row.fader.SetValue(value);
            Page().SendMessage(message, spec.fader, 0);
            EXPECT_EQ(Stored(param), value) << spec.english << " fader";
            EXPECT_EQ(row.spin.GetPos(), value) << spec.english << " fader";
        }
    }
    // Echo and reverb edits leave the graph alone.
    EXPECT_FALSE(harness->GraphDrawn());
}

TEST_F(EffectPageRowsTest, TypedValuesStayWithinBothEndsOfTheColumn)
{
    struct Case {
        int param;
        const char* below;
        const char* above;
    };
    const Case cases[] = {{FX_ECHO_LEVEL, "-5", "150"},   {FX_ECHO_DELAY, "-2", "900"},
                          {FX_ECHO_REPEAT, "-1", "101"},  {FX_ECHO_LO_RATIO, "-3", "51"},
                          {FX_REVERB_TIME, "-1", "7.5"},  {FX_REVERB_PRE_DELAY, "-9", "250"},
                          {FX_REVERB_LEVEL, "-1", "999"}, {FX_REVERB_LO_RATIO, "-1", "80"}};
    for (const Case& c : cases) {
        const EffectParamSpec& spec = EffectParamSpecOf(c.param);
        EffectParamRow& row = Page().Row(c.param);
        Commit(row.edit, c.above);
        EXPECT_EQ(Stored(c.param), spec.max) << spec.english;
        EXPECT_EQ(row.fader.GetValue(), spec.max) << spec.english;
        Commit(row.edit, c.below);
        EXPECT_EQ(Stored(c.param), 0) << spec.english;
        EXPECT_EQ(row.fader.GetValue(), 0) << spec.english;
    }
    EXPECT_TRUE(harness->boxes.empty());
}

TEST_F(EffectPageRowsTest, EditsMarkTheRecordPendingOnlyWhileADeviceIsOnline)
{
    for (const int online : {0, 1}) {
        g_deviceOnline = online;
        Effect().SetEchoDirty(0);
        Effect().SetReverbDirty(0);
        Page().Row(FX_ECHO_REPEAT).spin.SetPos(online ? 30 : 40);
        harness->Command(EffectParamSpecOf(FX_ECHO_REPEAT).spin);
        Page().Row(FX_REVERB_TIME).spin.SetPos(online ? 12 : 14);
        harness->Command(EffectParamSpecOf(FX_REVERB_TIME).edit);
        EXPECT_EQ(Effect().GetEchoDirty(), online);
        EXPECT_EQ(Effect().GetReverbDirty(), online);
    }
}

TEST_F(EffectPageRowsTest, ColumnsShowTheirValuesInTheirOwnFormats)
{
    struct Case {
        int param;
        int value;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {FX_ECHO_DELAY, 100, "200ms", "200ms"}, {FX_ECHO_SPACE, 100, "OFF", "OFF"},
        {FX_ECHO_SPACE, 99, "R_1%", "R_1%"},    {FX_ECHO_SPACE, 101, "L_1%", "L_1%"},
        {FX_ECHO_LEVEL, 35, "35%", "35%"},      {FX_REVERB_TIME, 25, "2.5s", "2.5s"},
        {FX_REVERB_PRE_DELAY, 40, "40ms", "40ms"},
    };
    for (const Case& c : cases) {
        EffectParamRow& row = Page().Row(c.param);
        for (const int chinese : {0, 1}) {
            g_langChinese = chinese;
            row.spin.SetPos(c.value);
            CString text;
            row.edit.GetWindowText(text);
            EXPECT_EQ(text, chinese ? c.chinese : c.english) << c.param << " " << c.value;
        }
    }
}

TEST_F(EffectPageRowsTest, LoadShowsTheRecordInEveryColumn)
{
    for (int param = 0; param < kEffectParamCount; ++param)
        (Effect().*EffectParamSpecOf(param).set)(param + 3);
    Page().LoadData();
    for (int param = 0; param < kEffectParamCount; ++param) {
        EXPECT_EQ(Page().Row(param).spin.GetPos(), param + 3) << param;
        EXPECT_EQ(Page().Row(param).fader.GetValue(), param + 3) << param;
    }
}

}  // namespace
