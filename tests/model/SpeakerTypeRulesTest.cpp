/*
 * Checks the rules that decide which speaker type codes can still be chosen and which positions
 * form mirrored pairs. The rules work on global tables: AssignType and ReleaseType change
 * g_typeStates, while g_positionTypes holds the code of each of twelve positions and feeds the
 * pair and subgroup searches. Because the tables outlive a test, each test first resets or sets
 * the ones it depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/SpeakerTypeRules.h"

namespace {

// The states of codes first..first + n - 1 as digits, e.g. "233131".
std::string States(int first, int count)
{
    // In the digits, 3 is free, 2 is taken and 1 is closed by another choice.
    std::string digits;
    for (int code = first; code < first + count; ++code) digits += static_cast<char>('0' + g_typeStates[static_cast<size_t>(code)]);
    return digits;
}

void SetPositions(std::array<std::uint8_t, 12> codes) { g_positionTypes = codes; }

// One call and its outcome: AssignType when assign is true, otherwise ReleaseType.
struct Step {
    bool assign;
    int code;
    const char* expected;  // states of the scenario's codes after the step
};

// The steps build on one another after a single reset, so an expected string depends on the steps
// before it. Only codes first to first + count - 1 are compared.
struct Scenario {
    const char* name;
    int first, count;
    std::vector<Step> steps;
};

}  // namespace

TEST(SpeakerTypeRules, ResetFreesEveryCodeAndFillsPositionsWithThree)
{
    ResetTypeStates();
    for (std::uint8_t state : g_typeStates) EXPECT_EQ(state, TYPE_FREE);
    for (std::uint8_t code : g_positionTypes) EXPECT_EQ(code, 3);
    // With twelve equal codes, position 0 keeps its 3 and the others drop to 0. The result 1
    // reports a change, so a second call returns 0.
    EXPECT_EQ(RemoveDuplicateTypes(), 1);
    EXPECT_EQ(g_positionTypes[0], 3);
    for (int p = 1; p < 12; ++p) EXPECT_EQ(g_positionTypes[static_cast<size_t>(p)], 0) << p;
    EXPECT_EQ(RemoveDuplicateTypes(), 0);
}

TEST(SpeakerTypeRules, AssignAndReleaseSequences)
{
    // Each string literal covers one group. Codes 1 to 6 mirror 7 to 12, and 13 to 15 mirror 16 to
    // 18. Assigning 2 gives 323111: 2 is taken, 1 and 3 stay free, 4 to 6 close. The other half
    // becomes 333111, because mirror code 8 is still free to take.
    const Scenario scenarios[] = {
        {"code 2 opens its neighbours and the mirror follows", 1, 12,
         {{true, 2, "323111" "333111"}}},
        {"A and B members taken and given back", 1, 12,
         {{true, 1, "233131" "333131"},
          {true, 11, "211131" "311121"},
          {false, 1, "311131" "311121"},
          {false, 11, "333333" "333333"}}},
        {"last member of A excludes the group until released", 1, 12,
         {{true, 6, "111112" "111113"}, {false, 6, "333333" "333333"}}},
        {"a taken mirror keeps its last member", 1, 12,
         {{true, 6, "111112" "111113"},
          {true, 12, "111112" "111112"},
          {false, 6, "111113" "111112"}}},
        {"C and D", 13, 6,
         {{true, 13, "231" "331"},
          {true, 17, "231" "321"},
          {false, 13, "331" "321"},
          {false, 17, "333" "333"}}},
        {"last members of C and D", 13, 6,
         {{true, 15, "112" "113"},
          {true, 18, "112" "112"},
          {false, 15, "113" "112"}}},
        {"E has no mirror", 19, 3,
         {{true, 19, "231"}, {true, 20, "221"}, {false, 19, "321"}, {false, 20, "333"}}},
        {"F and its last member", 22, 3, {{true, 24, "112"}, {false, 24, "333"}, {true, 23, "321"}}},
    };
    for (const Scenario& scenario : scenarios) {
        // Without this, codes taken in one scenario would close codes in the next.
        ResetTypeStates();
        for (const Step& step : scenario.steps) {
            if (step.assign)
                AssignType(step.code, 0);
            else
                ReleaseType(step.code, 0);
            EXPECT_EQ(States(scenario.first, scenario.count), step.expected)
                << scenario.name << ": " << (step.assign ? "assign " : "release ") << step.code;
        }
    }
}

TEST(SpeakerTypeRules, ATakenMirrorCodeIsNotOverwritten)
{
    ResetTypeStates();
    // Code 9 is taken before 2 is assigned. On a clean table assigning 2 leaves 9 free (333111);
    // here its digit must remain 2 (332111).
    AssignType(9, 0);
    AssignType(2, 0);
    EXPECT_EQ(States(1, 12), "323111" "332111");
}

TEST(SpeakerTypeRules, NoTypeCodeStaysTakenWhileAnotherOutputHoldsIt)
{
    ResetTypeStates();
    // Positions 2 and 4 both hold code 0. Releasing it for position 2 leaves position 4 as a
    // holder, so the state becomes taken even though the reset had just freed it.
    SetPositions({5, 5, 0, 5, 0, 5, 0, 0, 0, 0, 0, 0});
    ReleaseType(0, 2);
    EXPECT_EQ(g_typeStates[0], TYPE_TAKEN);
    // Now position 2 is the only holder among 0 to 5, and the releasing position does not count
    // itself.
    SetPositions({5, 5, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0});  // positions 6..11 do not count
    ReleaseType(0, 2);
    EXPECT_EQ(g_typeStates[0], TYPE_FREE);
    AssignType(0, 2);
    EXPECT_EQ(g_typeStates[0], TYPE_TAKEN);
}

TEST(SpeakerTypeRules, CodesAbove24ChangeNothing)
{
    ResetTypeStates();
    // One taken code gives the table a mix of states, so a stray write is easier to notice than on
    // an all-free table.
    AssignType(2, 0);
    const auto before = g_typeStates;
    for (int code : {25, 100, 255, -1}) {
        AssignType(code, 0);
        ReleaseType(code, 0);
    }
    EXPECT_EQ(g_typeStates, before);
}

TEST(SpeakerTypeRules, ApplyAllPositionsAssignsTheOutputsCodes)
{
    ResetTypeStates();
    // Only positions 0 to 5 are applied: code 24 in the other six leaves 22 to 24 free. Codes 1
    // and 7 mirror each other and can both be taken.
    SetPositions({1, 7, 0, 0, 0, 0, 24, 24, 24, 24, 24, 24});
    ApplyAllPositions();
    EXPECT_EQ(States(0, 13), "2" "233131" "233131");
    EXPECT_EQ(States(22, 3), "333");
    EXPECT_EQ(AnyPositionAssigned(), 1);
    // A code at position 6 does not count as assigned either.
    SetPositions({0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0});
    EXPECT_EQ(AnyPositionAssigned(), 0);
}

TEST(SpeakerTypeRules, MirrorPairsPlainAndOrdered)
{
    // The plain search lists the lower position first, giving 0 and 3. The ordered search puts the
    // position with code 1 ahead of the one with code 7, giving 3 and 0.
    SetPositions({7, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(FindMirrorPairs(), 1);
    EXPECT_EQ(g_mirrorPairs[0].first, 0);
    EXPECT_EQ(g_mirrorPairs[0].second, 3);
    EXPECT_EQ(g_mirrorPairs[0].used, 1);
    EXPECT_EQ(g_mirrorPairs[1].used, 0);
    EXPECT_EQ(FindOrderedMirrorPairs(), 1);
    EXPECT_EQ(g_orderedMirrorPairs[0].first, 3);
    EXPECT_EQ(g_orderedMirrorPairs[0].second, 0);

    // 13 pairs with 16, and 22 with 23 although both belong to one group. 19 and 20, 6 and 24 find
    // no partner, so the third entry stays unused.
    SetPositions({16, 22, 13, 23, 19, 20, 6, 24, 0, 0, 0, 0});
    EXPECT_EQ(FindOrderedMirrorPairs(), 1);
    EXPECT_EQ(g_orderedMirrorPairs[0].first, 2);  // 13 first
    EXPECT_EQ(g_orderedMirrorPairs[0].second, 0);
    EXPECT_EQ(g_orderedMirrorPairs[1].first, 1);  // 22 first
    EXPECT_EQ(g_orderedMirrorPairs[1].second, 3);
    EXPECT_EQ(g_orderedMirrorPairs[2].used, 0);

    // Twelve zeros: code 0 never pairs with itself, and the entries left by the earlier searches
    // must be cleared.
    SetPositions({});
    EXPECT_EQ(FindMirrorPairs(), 0);
    EXPECT_EQ(FindOrderedMirrorPairs(), 0);
    for (const MirrorPair& pair : g_mirrorPairs) EXPECT_EQ(pair.used, 0);
}

TEST(SpeakerTypeRules, OnlySixMirrorPairsAreKept)
{
    // Eleven neighbouring positions hold mirrored codes, 0-1 up to 10-11, but the table has room
    // for six. A position can appear twice: 1 ends the first pair and starts the second.
    SetPositions({1, 7, 1, 7, 1, 7, 1, 7, 1, 7, 1, 7});
    EXPECT_EQ(FindMirrorPairs(), 1);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(g_mirrorPairs[static_cast<size_t>(k)].first, k);
        EXPECT_EQ(g_mirrorPairs[static_cast<size_t>(k)].second, k + 1);
        EXPECT_EQ(g_mirrorPairs[static_cast<size_t>(k)].used, 1);
    }
}

TEST(SpeakerTypeRules, SameSubgroupIsAmongThePartneredMembers)
{
    struct Case {
        int codeP, codeQ, same;
    };
    // The last member of a group (6, 12, 15, 21) matches nobody, and neither do mirrored codes
    // such as 7 and 1.
    const Case cases[] = {
        {2, 5, 1},   {2, 6, 0},   {6, 2, 0},   {7, 11, 1},  {7, 1, 0},   {13, 14, 1}, {14, 15, 0},
        {16, 17, 1}, {19, 20, 1}, {20, 21, 0}, {22, 23, 0}, {0, 0, 0},   {12, 12, 0},
    };
    for (const Case& c : cases) {
        // IsSameSubgroup takes positions, not codes, so the two codes are placed at positions 0
        // and 1.
        SetPositions({static_cast<std::uint8_t>(c.codeP), static_cast<std::uint8_t>(c.codeQ)});
        EXPECT_EQ(IsSameSubgroup(0, 1), c.same) << c.codeP << " / " << c.codeQ;
    }
    // Positions outside 0 to 11 give 0.
    EXPECT_EQ(IsSameSubgroup(0, 12), 0);
    EXPECT_EQ(IsSameSubgroup(-1, 0), 0);
}
