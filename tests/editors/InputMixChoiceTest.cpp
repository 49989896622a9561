// The mix choice against the two mix inputs of an output, both ways.

#include <gtest/gtest.h>

#include "editors/InputMixChoice.h"

namespace {

TEST(InputMixChoiceTest, TheChoiceFollowsTheInputsAndKeepsItselfWhenBothAreOff)
{
    struct Case {
        bool first, second;
        int shown, expected;
    };
    // In the first three rows the shown choice differs from the expected one, so handing it back
    // unchanged would fail. With both inputs off the shown choice is the answer, tried with two
    // different ones.
    const Case cases[] = {
        {true, true, MIX_LEFT, MIX_BOTH},   {true, false, MIX_BOTH, MIX_LEFT}, {false, true, MIX_LEFT, MIX_RIGHT},
        {false, false, MIX_RIGHT, MIX_RIGHT}, {false, false, MIX_BOTH, MIX_BOTH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MixChoiceFor(c.first, c.second, c.shown), c.expected) << c.first << c.second << c.shown;
}

TEST(InputMixChoiceTest, EachChoiceTurnsItsInputsOn)
{
    struct Case {
        int choice;
        bool first, second;
    };
    // None of these choices turns both inputs off, which is why the opposite direction needs the
    // shown choice to fall back on.
    const Case cases[] = {{MIX_LEFT, true, false}, {MIX_RIGHT, false, true}, {MIX_BOTH, true, true}};
    for (const Case& c : cases) {
        const MixSwitches s = SwitchesForChoice(c.choice);
        EXPECT_EQ(s.firstOn, c.first) << c.choice;
        EXPECT_EQ(s.secondOn, c.second) << c.choice;
    }
}

}  // namespace
