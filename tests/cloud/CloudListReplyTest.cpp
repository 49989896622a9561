// Reading a list reply: taken whole, in order, or not at all.

#include "cloud/CloudListReply.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr CloudListKeys kKeys{"style_id", "style_name"};

// Builds a well-formed reply with ids counting from 0. The comma goes before each item but the
// first, so Styles(2) is valid JSON and only its length can get a list refused.
std::string Styles(int count)
{
    std::string data;
    for (int i = 0; i < count; ++i)
        data += (i ? "," : "") + std::string(R"({"style_id":)") + std::to_string(i) + R"(,"style_name":"s"})";
    return R"({"code":0,"data":[)" + data + "]}";
}

TEST(CloudListReply, ReadsItemsInOrderWithKeysOfAnyCase)
{
    // The mixed case covers the outer keys and the item keys, and -4 checks that an id keeps its
    // sign.
    const CloudListReading reading =
        ReadCloudList(R"({"CODE":0,"Data":[{"STYLE_ID":-4,"style_name":"Rock"},{"style_id":5,"Style_Name":"Pop"}]})",
                      kKeys);
    ASSERT_EQ(reading.outcome, CloudListReading::Outcome::Read);
    EXPECT_EQ(reading.items, (std::vector<CloudListItem>{{-4, "Rock"}, {5, "Pop"}}));
}

TEST(CloudListReply, TakesUpToItsLimitAndRefusesALongerList)
{
    EXPECT_EQ(ReadCloudList(Styles(kMaxCloudListItems).c_str(), kKeys).items.size(),
              static_cast<std::size_t>(kMaxCloudListItems));
    // One item past the limit must refuse the whole list, not cut it to the limit.
    const CloudListReading tooLong = ReadCloudList(Styles(kMaxCloudListItems + 1).c_str(), kKeys);
    EXPECT_EQ(tooLong.outcome, CloudListReading::Outcome::Malformed);
    EXPECT_TRUE(tooLong.items.empty());
}

}  // namespace
