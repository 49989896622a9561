// The header a new preset file carries: placeholders for the maker and the
// user, and the codes that readers of the files check.

#include <gtest/gtest.h>

#include <string>

#include "presets/PresetHeader.h"

namespace {

enum CompanyKey { BRAND, BRIEFING_EN, BRIEFING_ZH, CONTACTS, NAME, QQ, TEL, WEB, WEIXIN };

// Empty, or plainly an example.
bool IsPlaceholder(const CString& text)
{
    const std::string& s = text.str();
    return s.empty() || s.find("xample") != std::string::npos || s.find("示例") != std::string::npos;
}

TEST(PresetHeaderDefaults, NameNoMakerPersonNumberOrAddressThatMayExist)
{
    const PresetHeader header = DefaultPresetHeader();
    EXPECT_EQ(header.maker[WEB], "www.example.com");
    EXPECT_EQ(header.client[WEB], "http://www.example.com");
    for (const int key : {BRAND, BRIEFING_EN, BRIEFING_ZH, CONTACTS, NAME, QQ, TEL, WEIXIN})
        EXPECT_TRUE(IsPlaceholder(header.maker[key])) << key << " " << header.maker[key].str();
    for (const int key : {BRIEFING_ZH, NAME})
        EXPECT_TRUE(IsPlaceholder(header.client[key])) << key << " " << header.client[key].str();
    for (const int info : {INFO_USER_NAME, INFO_USER_TEL, INFO_USER_MAILBOX})
        EXPECT_TRUE(IsPlaceholder(header.infoTexts[info])) << info << " " << header.infoTexts[info].str();
}

TEST(PresetHeaderDefaults, KeepTheCodesThatFilesAreReadBy)
{
    const PresetHeader header = DefaultPresetHeader();
    EXPECT_EQ(header.client[BRAND], "TK");
    EXPECT_EQ(header.infoTexts[INFO_MACHINE_TYPE], "R5");
    EXPECT_EQ(header.infoTexts[INFO_JSON_VERSION], "JsonV1.00");
    EXPECT_EQ(header.infoNumbers[INFO_HEAD_DATA], 94);
    EXPECT_TRUE(IsOwnPresetHeader(header));
}

}  // namespace
