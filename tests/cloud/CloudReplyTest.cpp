#include "cloud/CloudReply.h"

#include <gtest/gtest.h>

#include <optional>

TEST(CloudReply, CodeOnlyFromAnObjectThatHasOne)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"{\"code\":0}", 0},
        {"{\"code\":3,\"msg\":\"x\"}", 3},
        {"{\"CODE\":0}", 0},             // keys ignore case
        {"{\"code\":\"0\"}", std::nullopt},  // only a number is a code
        {"{\"code\":\"1\"}", std::nullopt},
        {"{\"code\":null}", std::nullopt},
        {"{\"code\":\"x\"}", std::nullopt},
        {"{\"code\":false}", std::nullopt},
        {"{\"code\":0.5}", std::nullopt},
        {"{\"code\":-0}", 0},
        {"{\"data\":[]}", std::nullopt},  // no code
        {"[{\"code\":0}]", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"{\"code\":0", std::nullopt},   // cut short
        {"<html>", std::nullopt},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(CloudReply(text).Code(), code) << text;
    EXPECT_TRUE(CloudReply("{\"code\":0}").Succeeded());
    EXPECT_FALSE(CloudReply("{\"code\":1}").Succeeded());
    EXPECT_FALSE(CloudReply("{}").Succeeded());
    EXPECT_FALSE(CloudReply("{\"code\":\"1\"}").Succeeded());
    EXPECT_FALSE(CloudReply("{\"code\":null}").Succeeded());
}
