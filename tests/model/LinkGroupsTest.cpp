/*
 * Checks the two link queries against tables of group numbers: a channel counts as linked when at
 * least one other output holds the same number in g_linkGroup.
 */
#include <gtest/gtest.h>

#include "model/LinkGroups.h"
#include "model/SpeakerTypeRules.h"

namespace {

void SetGroups(const std::array<int, 6>& groups)
{
    for (size_t i = 0; i < groups.size(); ++i) g_linkGroup[i] = groups[i];
}

}  // namespace

TEST(LinkGroups, ChannelIsLinkedWhenAnotherOutputSharesItsGroup)
{
    struct Case {
        std::array<int, 6> groups;
        std::array<int, 6> linked;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5}, {0, 0, 0, 0, 0, 0}},
        {{0, 1, 0, 3, 4, 5}, {1, 0, 1, 0, 0, 0}},
        {{2, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1}},
        {{0, 0, 1, 1, 4, 9}, {1, 1, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SetGroups(c.groups);
        for (int channel = 0; channel < 6; ++channel) {
            EXPECT_EQ(IsChannelLinked(channel), c.linked[static_cast<size_t>(channel)]) << "channel " << channel;
            EXPECT_EQ(IsLinkedToOther(channel), c.linked[static_cast<size_t>(channel)]) << "channel " << channel;
        }
    }
    // Channels outside 0 to 5 read as not linked.
    EXPECT_EQ(IsChannelLinked(6), 0);
    EXPECT_EQ(IsChannelLinked(-1), 0);
    // Gives each output its own group again, since g_linkGroup is global and outlives the test.
    SetGroups({0, 1, 2, 3, 4, 5});
}
