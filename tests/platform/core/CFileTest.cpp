/*
 * Exercises CFile on real files in a temporary folder: reading and seeking, replacing a file,
 * writing in place, and the causes reported when opening fails. In the replacement tests the
 * written data stays out of the named file until Close or an ordinary destructor, while Abort or
 * an exception leaves the old content. Some tests also compare the folder listing, so a temporary
 * file left behind would fail them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/CFile.h"
#include "tests/support/TempFolder.h"

namespace {

// Without modeNoTruncate these flags ask for new content, which puts the old file under the
// replace-at-close rule tested below.
constexpr UINT kCreate = CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite | CFile::typeBinary;

class CFileTest : public ::testing::Test {
protected:
    TempFolder folder;
};

}  // namespace

TEST_F(CFileTest, WritesSeeksAndReadsBack)
{
    CFile out;
    ASSERT_TRUE(out.Open(folder.Path("preset.tar.bin"), CFile::modeCreate | CFile::modeReadWrite));
    out.Write("WMCU0123456789", 14);
    EXPECT_EQ(out.GetLength(), 14u);
    EXPECT_EQ(out.Seek(4, CFile::begin), 4u);
    char buffer[16] = {};
    EXPECT_EQ(out.Read(buffer, 3), 3u);
    EXPECT_STREQ(buffer, "012");
    EXPECT_EQ(out.GetPosition(), 7u);
    // Two bytes before the end of 14 is offset 12, so the 16-byte read that follows can deliver
    // only 2.
    EXPECT_EQ(out.Seek(-2, CFile::end), 12u);
    EXPECT_EQ(out.Read(buffer, 16), 2u);  // short only at the end
    EXPECT_EQ(out.Read(buffer, 16), 0u);
    EXPECT_THROW(out.Seek(-1, CFile::begin), CFileException);
    EXPECT_EQ(out.GetFileName(), "preset.tar.bin");
    // Only the last extension is dropped from the title.
    EXPECT_EQ(out.GetFileTitle(), "preset.tar");
    EXPECT_EQ(out.GetFilePath(), folder.Path("preset.tar.bin"));
    out.Close();
    EXPECT_EQ(folder.ReadText("preset.tar.bin"), "WMCU0123456789");
}

TEST_F(CFileTest, CreateReplacesTheOldFileOnlyAtClose)
{
    folder.WriteText("mode.dat_d", "old");
    // An uncommon mode, so finding it again after Close shows that it was carried over from the
    // old file.
    chmod(folder.Path("mode.dat_d"), 0640);
    CFile file;
    ASSERT_TRUE(file.Open(folder.Path("mode.dat_d"), kCreate));
    file.Write("new content", 11);
    EXPECT_EQ(folder.ReadText("mode.dat_d"), "old");
    file.Close();
    EXPECT_EQ(folder.ReadText("mode.dat_d"), "new content");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"mode.dat_d"});
    struct stat info {};
    stat(folder.Path("mode.dat_d"), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(CFileTest, AbortAndUnwindingKeepTheOldFile)
{
    folder.WriteText("a.bin", "old");
    {
        CFile file(folder.Path("a.bin"), kCreate);
        file.Write("half", 4);
        file.Abort();
    }
    // Here the file is destroyed while an exception unwinds, and that destructor must discard the
    // data, unlike the one in the last block.
    EXPECT_THROW(
        {
            CFile file(folder.Path("a.bin"), kCreate);
            file.Write("half", 4);
            throw std::runtime_error("save failed");
        },
        std::runtime_error);
    EXPECT_EQ(folder.ReadText("a.bin"), "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.bin"});
    {
        CFile file(folder.Path("a.bin"), kCreate);
        file.Write("done", 4);
    }  // an ordinary end of scope completes the file
    EXPECT_EQ(folder.ReadText("a.bin"), "done");
}

TEST_F(CFileTest, NoTruncateWritesInPlaceAndLinksStayLinks)
{
    folder.WriteText("target", "abcdef");
    {
        // modeNoTruncate keeps the six old bytes, so two bytes written at offset 2 change only
        // "cd".
        CFile file(folder.Path("target"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        file.Seek(2, CFile::begin);
        file.Write("XY", 2);
    }
    EXPECT_EQ(folder.ReadText("target"), "abXYef");
    // The link's target is relative and resolves against the link's own folder. Replacing must
    // reach that target; a rename over the link itself would turn it into a plain file.
    std::filesystem::create_symlink("target", folder.Path("link").str());
    {
        CFile file(folder.Path("link"), kCreate);
        file.Write("via link", 8);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link").str()));
    EXPECT_EQ(folder.ReadText("target"), "via link");
}

TEST_F(CFileTest, OpenFailuresTellTheCause)
{
    std::filesystem::create_directory(folder.Path("DataFile").str());
    folder.WriteText("readonly", "keep");
    chmod(folder.Path("readonly"), 0444);
    // A path that uses a file as a folder gives badPath, a missing folder gives fileNotFound, and
    // a directory gives accessDenied for reading and creating alike.
    struct Case {
        CString path;
        UINT flags;
        int cause;
    } cases[] = {
        {folder.Path("missing.bin"), CFile::modeRead, CFileException::fileNotFound},
        {folder.Path("no/such/folder.bin"), kCreate, CFileException::fileNotFound},
        {folder.Path("DataFile"), CFile::modeRead, CFileException::accessDenied},
        {folder.Path("DataFile"), kCreate, CFileException::accessDenied},
        {folder.Path("readonly/x"), CFile::modeRead, CFileException::badPath},
        {CString(""), kCreate, CFileException::fileNotFound},
    };
    for (const Case& c : cases) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path, c.flags, &error)) << c.path.c_str();
        EXPECT_EQ(error.m_cause, c.cause) << c.path.c_str();
        EXPECT_EQ(error.m_strFileName, c.path);
    }
    if (geteuid() != 0) {  // the superuser may write anything
        CFile file;
        CFileException error;
        // The folder is writable, so a replacement by rename could succeed; the old file's own
        // mode has to refuse the open.
        EXPECT_FALSE(file.Open(folder.Path("readonly"), kCreate, &error));
        EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    }
    EXPECT_THROW(CFile(folder.Path("missing.bin"), CFile::modeRead), CFileException);
    EXPECT_EQ(folder.ReadText("readonly"), "keep");
}
