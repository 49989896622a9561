// The delay read-out texts in the three units and both languages, from no
// delay to the longest one, and the empty text of an unknown unit.

#include <gtest/gtest.h>

#include "app/DelaySettings.h"
#include "app/RT6600View.h"
#include "model/SessionFlags.h"

namespace {

struct DelayTextCase {
    int unit;
    int chinese;
    int samples;
    const char* text;
};

const DelayTextCase kCases[] = {
    {DELAY_UNIT_MS, 0, 0, "0.000MS"},
    {DELAY_UNIT_MS, 0, 1, "0.021MS"},
    {DELAY_UNIT_MS, 0, 48, "1.000MS"},
    {DELAY_UNIT_MS, 0, 960, "20.000MS"},
    {DELAY_UNIT_MS, 1, 960, "20.000毫秒"},
    {DELAY_UNIT_INCH, 0, 0, "0.00INCH"},
    {DELAY_UNIT_INCH, 0, 1, "0.28INCH"},
    {DELAY_UNIT_INCH, 0, 48, "13.62INCH"},
    {DELAY_UNIT_INCH, 0, 960, "272.37INCH"},
    {DELAY_UNIT_INCH, 1, 48, "13.62英寸"},
    {DELAY_UNIT_CM, 0, 0, "0.00CM"},
    {DELAY_UNIT_CM, 0, 1, "0.72CM"},
    {DELAY_UNIT_CM, 0, 48, "34.60CM"},
    {DELAY_UNIT_CM, 0, 960, "692.00CM"},
    {DELAY_UNIT_CM, 1, 1, "0.72厘米"},
    // A table entry is read as a signed value.
    {DELAY_UNIT_MS, 0, -48, "-1.000MS"},
    {3, 0, 960, ""},
    {-1, 1, 48, ""},
};

class DelayText : public ::testing::TestWithParam<DelayTextCase> {
protected:
    void TearDown() override
    {
        g_delayUnit = DELAY_UNIT_MS;
        g_langChinese = 0;
    }
};

TEST_P(DelayText, ShowsTheSamplesInTheChosenUnitAndLanguage)
{
    const DelayTextCase& c = GetParam();
    g_delayUnit = c.unit;
    g_langChinese = c.chinese;
    EXPECT_EQ(CRT6600View::FormatDelay(c.samples), c.text);
}

INSTANTIATE_TEST_SUITE_P(Units, DelayText, ::testing::ValuesIn(kCases));

}  // namespace
