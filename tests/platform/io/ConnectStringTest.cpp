// Connection strings: pairs split at ';' except inside braces or quotes,
// keys without regard to case, and malformed strings refused.

#include <gtest/gtest.h>

#include "platform/io/ConnectString.h"

namespace {

// Blanks around a key or an unquoted value are dropped, empty pairs are skipped, and when a key
// repeats the last value wins. Inside braces a doubled }} stands for one }, so {/a;b=c}}d.xls}
// yields /a;b=c}d.xls, with the semicolon and the equals sign kept as text.
TEST(ConnectString, BracesAndQuotesKeepWhatTheyEnclose)
{
    const struct {
        const char* text;
        ConnectAttributes attributes;
    } cases[] = {
        {"DRIVER={A (*.xls)};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"/d/r.xls\";DBQ=/d/r.xls",
         {{"DRIVER", "A (*.xls)"},
          {"DSN", ""},
          {"FIRSTROWHASNAMES", "1"},
          {"READONLY", "FALSE"},
          {"CREATE_DB", "/d/r.xls"},
          {"DBQ", "/d/r.xls"}}},
        {"dbq={/a;b=c}}d.xls} ; Create_Db = \"/a;b.xls\" ;", {{"DBQ", "/a;b=c}d.xls"}, {"CREATE_DB", "/a;b.xls"}}},
        {"DBQ= /with spaces/r.xls ;DSN='x;y'", {{"DBQ", "/with spaces/r.xls"}, {"DSN", "x;y"}}},
        {"DBQ=/it's \"here\".xls", {{"DBQ", "/it's \"here\".xls"}}},  // quotes count only where a value starts
        {"DBQ=/a.xls;DBQ=/b.xls", {{"DBQ", "/b.xls"}}},
        {"", {}},
        {";;", {}},
    };
    for (const auto& c : cases) {
        ConnectAttributes attributes;
        CString error;
        EXPECT_TRUE(ParseConnectString(c.text, attributes, error)) << c.text << ": " << error.c_str();
        EXPECT_EQ(attributes, c.attributes) << c.text;
    }
}

TEST(ConnectString, MalformedStringsAreRefusedWithTheReason)
{
    // In order: a brace and a quote left open, text after a closing quote, a key without an equals
    // sign, a value without a key, and a }} that reads as one literal brace and so leaves the
    // group open to the end.
    for (const char* text : {"DRIVER={A;DBQ=/x.xls", "DSN='open", "CREATE_DB=\"/a.xls\"x;DBQ=/a.xls", "DBQ", "=value",
                             "DRIVER={A}};DBQ=/x"}) {
        ConnectAttributes attributes;
        CString error;
        EXPECT_FALSE(ParseConnectString(text, attributes, error)) << text;
        EXPECT_FALSE(error.IsEmpty()) << text;
    }
}

}  // namespace
