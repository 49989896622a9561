/*
 * Checks the state behind a numeric field without a window: value, range and the dirty flag that
 * marks typed text. Commit takes text limited to the range and returns whether the owner should be
 * told, while ReadTypedValue takes it when it fits and clears the flag.
 */
#include "controls/NumEditValue.h"

#include <gtest/gtest.h>

namespace {

// An equaliser gain field as the pages set it up: -20.0 ... +20.0 dB.
NumEditValue EqGain()
{
    NumEditValue v;
    v.SetType(NET_SCALED, "");
    v.SetScale(0.1);
    v.SetOffset(20);
    // The range comes last, since setting it also moves the value to its minimum.
    v.SetRange(0, 400);
    return v;
}

NumEditValue Frequency()
{
    NumEditValue v;
    v.SetType(NET_FREQ_HZ, "");
    v.SetRange(20, 20000);
    return v;
}

TEST(NumEditValue, SetRangeMovesTheValueToTheMinimum)
{
    NumEditValue v = Frequency();
    EXPECT_TRUE(v.SetValue(1000));
    // The old value 1000 does not fit the new range, yet it is not limited to 500: the value
    // restarts at the minimum.
    v.SetRange(50, 500);
    EXPECT_EQ(v.GetValue(), 50);
}

TEST(NumEditValue, SetValueOutsideTheRangeChangesNothing)
{
    NumEditValue v = EqGain();
    ASSERT_TRUE(v.SetValue(230));
    EXPECT_FALSE(v.SetValue(401));
    EXPECT_FALSE(v.SetValue(-1));
    EXPECT_EQ(v.GetValue(), 230);
    EXPECT_EQ(v.Text(false), std::optional<CString>("3.0"));
}

TEST(NumEditValue, TypedTextIsCommittedWhileDirty)
{
    NumEditValue v = EqGain();
    v.SetDirty(true);
    EXPECT_TRUE(v.Commit("3"));
    EXPECT_EQ(v.GetValue(), 230);
    // The flag stays until the value is read, so a later focus loss commits again.
    EXPECT_TRUE(v.Commit("3.0"));
    EXPECT_EQ(v.ReadTypedValue("3.0"), 230);
    EXPECT_FALSE(v.IsDirty());
    // The flag is clear now, so "5" is not taken and the value stays at 230.
    EXPECT_FALSE(v.Commit("5"));
    EXPECT_EQ(v.GetValue(), 230);
}

TEST(NumEditValue, FrequencyFieldsTakeUnmodifiedTextQuietly)
{
    NumEditValue v = Frequency();
    // The value changes, but the result is false because nobody typed; the owner is not told.
    EXPECT_FALSE(v.Commit("1000Hz"));
    EXPECT_EQ(v.GetValue(), 1000);
    EXPECT_FALSE(v.Commit("OFF"));
    EXPECT_EQ(v.GetValue(), 1000);
}

TEST(NumEditValue, ACommitThatTakesNothingTellsNoOne)
{
    NumEditValue v = Frequency();
    v.SetDirty(true);
    EXPECT_FALSE(v.Commit("OFF"));
    // The dirty flag alone is not enough for a true result: "OFF" is no value here and the minimum
    // stays.
    EXPECT_EQ(v.GetValue(), 20);
}

TEST(NumEditValue, ReadingTakesTypedTextInsideTheRangeOnly)
{
    NumEditValue v = Frequency();
    v.SetDirty(true);
    EXPECT_EQ(v.ReadTypedValue("500"), 500);
    EXPECT_FALSE(v.IsDirty());
    EXPECT_EQ(v.ReadTypedValue("700"), 500);  // not dirty: the text is not read
    v.SetDirty(true);
    // Reading does not limit as Commit does. The text is dropped, the value stays at 500 and the
    // flag is cleared all the same.
    EXPECT_EQ(v.ReadTypedValue("100000"), 500);
    EXPECT_FALSE(v.IsDirty());
}

} // namespace
