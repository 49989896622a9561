/*
 * Writes a small file and reads it back, then checks that a read over its size limit, a read of a
 * missing file and a write into a missing folder each fail without harming the buffer or the
 * earlier file.
 */
#include <gtest/gtest.h>

#include "platform/core/WholeFile.h"
#include "tests/support/TempFolder.h"

TEST(WholeFile, WritesAtomicallyAndReadsBackWithinALimit)
{
    TempFolder folder;
    const std::string text = "{\"data_info\":1}";
    ASSERT_TRUE(WriteFileAtomically(folder.Path("p.jssh"), text.data(), text.size()));
    // The stale byte shows that a successful read replaces the old contents rather than adding to
    // them.
    std::vector<BYTE> bytes{9};
    ASSERT_TRUE(ReadWholeFile(folder.Path("p.jssh"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);

    CFileException error;
    // The file has 15 bytes and the limit is 14, so one byte too many is enough to refuse it.
    EXPECT_FALSE(ReadWholeFile(folder.Path("p.jssh"), bytes, text.size() - 1, &error));
    EXPECT_EQ(error.m_cause, CFileException::invalidFile);
    EXPECT_FALSE(ReadWholeFile(folder.Path("none"), bytes, SIZE_MAX, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(bytes.size(), text.size());  // failed reads leave the bytes alone

    EXPECT_FALSE(WriteFileAtomically(folder.Path("none/p.jssh"), "x", 1, &error));
    EXPECT_TRUE(ReadWholeFile(folder.Path("p.jssh"), bytes));
    EXPECT_EQ(bytes.size(), text.size());
}
