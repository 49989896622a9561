#include "cloud/FormEncoding.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cloud/HttpClient.h"

namespace {

// What a form-urlencoded server makes of one value.
std::string Decode(const std::string& encoded)
{
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] == '+')
            decoded += ' ';
        else if (encoded[i] == '%' && i + 2 < encoded.size())
            decoded += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16)), i += 2;
        else
            decoded += encoded[i];
    }
    return decoded;
}

TEST(FormEncoding, KeepsOnlyTheUnreservedCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Az09*-._", "Az09*-._"},
        {"a b", "a+b"},
        {"&=+%", "%26%3D%2B%25"},
        {"~!/?", "%7E%21%2F%3F"},
        {"名", "%E5%90%8D"},
        {"", ""},
    };
    for (const auto& [value, encoded] : cases)
        EXPECT_EQ(PercentEncodeFormValue(value), encoded) << value;
}

TEST(FormEncoding, ValuesReachTheServerUnchangedAfterDecoding)
{
    for (const char* value : {"p&ss=w+rd %20", " lead and trail ", "用户 名&x", "100%"}) {
        const std::string body = FormBody({{"username", value}, {"password", "x"}});
        const std::string prefix = "username=";
        ASSERT_EQ(body.rfind(prefix, 0), 0u);
        const std::size_t end = body.find("&password=");
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(Decode(body.substr(prefix.size(), end - prefix.size())), value);
        EXPECT_EQ(body.substr(end), "&password=x");
    }
}

TEST(FormEncoding, CharactersTheAnsiCodePageLacksBecomeQuestionMarks)
{
    CHttpClient client;
    const char* text = "é名\xF0\x9F\x8E\xB5";  // é and 名 exist in GBK, the note does not
    EXPECT_STREQ(client.AnsiToUtf8(text, static_cast<int>(std::strlen(text))), "é名?");
    EXPECT_EQ(client.Utf8Length(), static_cast<int>(std::strlen("é名?")));
    EXPECT_STREQ(client.AnsiToUtf8(text, 0), "");
}

}  // namespace
