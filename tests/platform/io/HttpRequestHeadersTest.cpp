/*
 * Runs AddHeaderLines over a table of texts, each added to a list that may already hold headers,
 * and compares the whole resulting list, so a lost, altered or reordered line fails.
 */
#include "platform/io/HttpRequestHeaders.h"

#include <gtest/gtest.h>

namespace {

struct HeaderCase {
    const char* name;
    std::vector<std::string> before;
    const char* text;
    // When set, a line whose name is already in the list is dropped and the stored one stays.
    bool onlyIfNew;
    std::vector<std::string> after;
};

class HeaderLines : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderLines, SplitAndKeepAsTheFlagSays)
{
    std::vector<std::string> headers = GetParam().before;
    AddHeaderLines(headers, GetParam().text, GetParam().onlyIfNew);
    EXPECT_EQ(headers, GetParam().after);
}

// Names are compared in full and without regard to case: "accept: y" gives way to "Accept: x",
// while "Accept-Language" counts as new.
INSTANTIATE_TEST_SUITE_P(
    Texts, HeaderLines,
    testing::Values(
        HeaderCase{"OneLineWithoutEnd", {}, "Content-Type: a/b", true, {"Content-Type: a/b"}},
        HeaderCase{"BlockWithBlankLineEnd",
                   {},
                   "Accept: */*\r\nCache-Control: no-cache\r\n\r\n",
                   true,
                   {"Accept: */*", "Cache-Control: no-cache"}},
        HeaderCase{"BareLineFeeds", {}, "A: 1\nB: 2\n", true, {"A: 1", "B: 2"}},
        HeaderCase{"KnownNameAnyCaseKept", {"Accept: x"}, "accept: y\r\nB: 2", true, {"Accept: x", "B: 2"}},
        HeaderCase{"WithoutFlagAdded", {"Accept: x"}, "Accept: y", false, {"Accept: x", "Accept: y"}},
        HeaderCase{"PrefixIsAnotherName", {"Accept: x"}, "Accept-Language: zh-cn", true,
                   {"Accept: x", "Accept-Language: zh-cn"}},
        HeaderCase{"NoColonOrNoNameDropped", {}, "garbage\r\n: value\r\nA: 1", true, {"A: 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
