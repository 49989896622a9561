/*
 * Checks the Content-Type line chosen for a file path: the text after the last point picks the
 * type in any letter case, and whatever names none of the picture kinds falls back to
 * application/octet-stream.
 */
#include "cloud/UploadContentType.h"

#include <gtest/gtest.h>

TEST(UploadContentType, FollowsTheExtensionInAnyCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:/pics/cover.Jpg", "image/pjpeg"},
        {"cover.JPEG", "image/pjpeg"},
        {"a.gif", "image/gif"},
        {"a.b.PNG", "image/x-png"},
        {"a.bmp", "image/x-bmp"},
        {"preset.jssh", "application/octet-stream"},
        {"all.jsah", "application/octet-stream"},
        {"jpg", "image/pjpeg"},  // no point: the path is its own extension
        {"picture", "application/octet-stream"},
        {"dir.jpg/file", "application/octet-stream"},
    };
    // The expected text includes the blank line that ends the headers, so file bytes can follow
    // directly.
    for (const auto& [path, type] : cases)
        EXPECT_EQ(UploadContentTypeLine(path), CString("Content-Type: ") + type + "\r\n\r\n") << path;
}
