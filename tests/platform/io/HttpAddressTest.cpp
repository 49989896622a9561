/*
 * Checks the helpers that judge and build HTTP addresses: which texts pass as a server name or an
 * object path, which hosts count as loopback, and how a URL is put together.
 */
#include "platform/io/HttpAddress.h"

#include <gtest/gtest.h>

TEST(HttpAddress, ServerNamesAreHostsOrAddressesOnly)
{
    for (const char* good : {"cloud.example.com", "127.0.0.1", "::1", "my-host"})
        EXPECT_TRUE(IsServerName(good)) << good;
    for (const char* bad : {"", "host/path", "user@host", "host:80/x", "a b", "host?x", "host#x"})
        EXPECT_FALSE(IsServerName(bad)) << bad;
}

TEST(HttpAddress, ObjectPathsStartWithASlashAndHoldNoBlanks)
{
    for (const char* good : {"/", "/sound/dologin", "/a?b=c"})
        EXPECT_TRUE(IsObjectPath(good)) << good;
    // A line break in a path would end the request line early and turn the rest into a header.
    for (const char* bad : {"", "sound/dologin", "/a b", "/a\r\nX: y", "/a#b", "/a\\b"})
        EXPECT_FALSE(IsObjectPath(bad)) << bad;
    EXPECT_FALSE(IsObjectPath(nullptr));
}

TEST(HttpAddress, LoopbackHostsAreThisMachineOnly)
{
    for (const char* loopback : {"localhost", "LocalHost", "127.0.0.1", "127.255.0.9", "::1", "[::1]"})
        EXPECT_TRUE(IsLoopbackHost(loopback)) << loopback;
    for (const char* other : {"", "cloud.example.com", "localhost.example.com", "128.0.0.1", "10.0.0.2", "::2",
                              "[::]", "127.0.0.1.example.com", "0.0.0.0"})
        EXPECT_FALSE(IsLoopbackHost(other)) << other;
}

TEST(HttpAddress, UrlsBracketIpv6)
{
    EXPECT_EQ(HttpUrl("10.0.0.2", 9305, "/upload/uploadPic"), "http://10.0.0.2:9305/upload/uploadPic");
    // The brackets keep the colons of the address apart from the one before the port.
    EXPECT_EQ(HttpUrl("::1", 80, "/"), "http://[::1]:80/");
}
