/*
 * Checks GetCurrentDirectory and CreateDirectory against what std::filesystem reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Folders.h"
#include "tests/support/TempFolder.h"

TEST(Folders, CurrentDirectoryIsNeverCutShort)
{
    const std::string current = std::filesystem::current_path().string();
    char buffer[4096];
    EXPECT_EQ(GetCurrentDirectory(sizeof buffer, buffer), current.size());
    EXPECT_EQ(std::string(buffer), current);
    // A buffer that is too small stays untouched, and the result is then the size needed including
    // the NUL, one more than the length returned on success.
    char small[2] = {'x', 'y'};
    EXPECT_EQ(GetCurrentDirectory(sizeof small, small), current.size() + 1);
    EXPECT_EQ(small[0], 'x');
    EXPECT_EQ(GetCurrentDirectory(0, nullptr), current.size() + 1);
}

TEST(Folders, CreateDirectoryMakesOneLevel)
{
    TempFolder folder;
    EXPECT_TRUE(CreateDirectory(folder.Path("DataFile"), nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("DataFile").str()));
    EXPECT_FALSE(CreateDirectory(folder.Path("DataFile"), nullptr));  // exists
    // MusicFile does not exist here, and missing parents are not created.
    EXPECT_FALSE(CreateDirectory(folder.Path("MusicFile/Report"), nullptr));
    EXPECT_FALSE(CreateDirectory(nullptr, nullptr));
}
