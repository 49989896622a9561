// The upload page's rules for typed names, file names and prices.

#include "cloud/UploadChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(UploadChecks, SpecialCharactersAnywhereInTheTrimmedName)
{
    const std::pair<const char*, int> cases[] = {
        {"Bass", 0},     {" Bass boost ", 0}, {"a\\b", 1}, {"a/b", 1},  {":", 1},     {"  :  ", 1},
        {"a*", 1},       {"why?", 1},         {"\"q\"", 1}, {"<x", 1},   {"x>", 1},    {"a|b", 1},
        {"名字", 0},     {"", 0},             {"a.b-c_d", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HasSpecialChars(text), expected) << text;
}

TEST(UploadChecks, FileNameSplitsAtItsLastPoint)
{
    struct Case {
        const char* name;
        const char* base;
        const char* extension;
    };
    const Case cases[] = {{"my.car.jssh", "my.car", "jssh"},
                          {"all.jsah", "all", "jsah"},
                          {"noext", "", "noext"},
                          {".hidden", "", "hidden"},
                          {"trailing.", "trailing", ""},
                          {"", "", ""}};
    for (const Case& c : cases) {
        const SoundFileParts parts = SplitSoundFileName(c.name);
        EXPECT_EQ(parts.base, c.base) << c.name;
        EXPECT_EQ(parts.extension, c.extension) << c.name;
    }
}

TEST(UploadChecks, PriceIsTheLeadingDigits)
{
    const std::pair<const char*, int> cases[] = {{"12.50", 12}, {"0", 0}, {"abc", 0}, {"-3", -3},
                                                 {" 7", 7},     {"", 0},  {"99x", 99}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PriceFromText(text), expected) << text;
}

}  // namespace
