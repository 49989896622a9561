// The file dialog wrapper through the layer's modal entry point (answered
// here): what it asks, what it keeps of the answer, the chosen path's parts,
// several chosen files, and the folder chooser.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "controls/FileDialogST.h"
#include "platform/ui/ModalRun.h"

namespace {

class FileDialogSTTest : public testing::Test {
protected:
    void TearDown() override { SetModalAnswerer(m_previous); }

    // Answers every request with the answer and keeps the last request.
    void Answer(ModalAnswer answer)
    {
        m_previous = SetModalAnswerer([this, answer](const ModalRequest& request) {
            asked = request;
            return answer;
        });
    }

    std::vector<CString> Selections(const CFileDialogST& dialog)
    {
        std::vector<CString> chosen;
        CFileDialogST::Position position = dialog.FirstSelection();
        while (position && chosen.size() < 5)
            chosen.push_back(dialog.NextSelection(position));
        return chosen;
    }

    ModalRequest asked;

private:
    ModalAnswerer m_previous;
};

}  // namespace

TEST_F(FileDialogSTTest, AChosenFileIsKeptWholeAndInItsParts)
{
    Answer(ModalAnswer::Paths({"/data/presets/car.one.jsa"}));
    CFileDialogST dialog(TRUE, "jsa", nullptr, OFN_FILEMUSTEXIST, "Presets\0*.jsa\0\0", nullptr);
    ASSERT_EQ(dialog.Run(), IDOK);
    EXPECT_EQ(asked.kind, ModalKind::OpenFile);
    EXPECT_EQ(asked.defaultExtension, CString("jsa"));
    EXPECT_EQ(asked.type, static_cast<UINT>(OFN_FILEMUSTEXIST | OFN_EXPLORER));
    EXPECT_EQ(dialog.GetFullPath(), CString("/data/presets/car.one.jsa"));
    EXPECT_EQ(dialog.GetNameAndExt(), CString("car.one.jsa"));
    EXPECT_EQ(dialog.GetBaseName(), CString("car.one"));
    EXPECT_EQ(dialog.GetExtension(), CString(".jsa"));
    EXPECT_EQ(dialog.GetDrivePart(), CString(""));
    EXPECT_EQ(dialog.GetFolderPart(), CString("/data/presets/"));
    EXPECT_EQ(Selections(dialog), (std::vector<CString>{"/data/presets/car.one.jsa"}));

    CFileDialogST save(FALSE, nullptr, nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(save.Run(), IDOK);
    EXPECT_EQ(asked.kind, ModalKind::SaveFile);
}

TEST_F(FileDialogSTTest, ACancelledDialogLeavesTheCallersBufferAsItWas)
{
    Answer(ModalAnswer::Button(IDCANCEL));
    char name[CFileDialogST::kBufferSize] = "start.txt";
    CFileDialogST dialog(TRUE, nullptr, name, 0, nullptr, nullptr);
    EXPECT_EQ(dialog.Run(), IDCANCEL);
    EXPECT_STREQ(name, "start.txt");
    EXPECT_EQ(dialog.GetFullPath(), CString("start.txt"));
    EXPECT_EQ(dialog.GetNameAndExt(), CString(""));
}

TEST_F(FileDialogSTTest, SeveralChosenFilesComeOneByOneJoinedToTheirFolder)
{
    struct Case {
        std::vector<CString> chosen;
        std::vector<CString> selections;
    };
    const Case cases[] = {
        {{"/d/e/a.txt", "/d/e/b.txt"}, {"/d/e/a.txt", "/d/e/b.txt"}},
        {{"/a.txt", "/b.txt", "/c.txt"}, {"/a.txt", "/b.txt", "/c.txt"}},  // the root gets no second slash
        {{"/d/e/only.txt"}, {"/d/e/only.txt"}},
    };
    for (const Case& c : cases) {
        Answer(ModalAnswer::Paths(c.chosen));
        CFileDialogST dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT, nullptr, nullptr);
        ASSERT_EQ(dialog.Run(), IDOK);
        EXPECT_EQ(Selections(dialog), c.selections) << c.chosen.front().c_str();
    }
}

TEST_F(FileDialogSTTest, NamesAreReadNoFurtherThanTheBuffer)
{
    char name[CFileDialogST::kBufferSize];
    std::memset(name, 'x', sizeof(name));
    name[10] = '\0';  // a folder, then one name that runs to the end
    CFileDialogST dialog(TRUE, nullptr, name, OFN_ALLOWMULTISELECT, nullptr, nullptr);
    CFileDialogST::Position position = dialog.FirstSelection();
    const CString first = dialog.NextSelection(position);
    EXPECT_EQ(first.GetLength(), 10 + 1 + (CFileDialogST::kBufferSize - 11));
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(dialog.GetFullPath().GetLength(), 10);
}

TEST(FileDialogSTPath, APathSplitsIntoDriveFoldersNameAndExtension)
{
    struct Case {
        const char* path;
        PathParts parts;
    };
    const Case cases[] = {
        {"C:\\music\\mode.dat_d", {"C:", "\\music\\", "mode", ".dat_d"}},
        {"/home/user/a.b.c", {"", "/home/user/", "a.b", ".c"}},
        {"plain", {"", "", "plain", ""}},
        {"/folder.d/name", {"", "/folder.d/", "name", ""}},
    };
    for (const Case& c : cases) {
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.drive, c.parts.drive) << c.path;
        EXPECT_EQ(parts.folder, c.parts.folder) << c.path;
        EXPECT_EQ(parts.name, c.parts.name) << c.path;
        EXPECT_EQ(parts.extension, c.parts.extension) << c.path;
    }
}

TEST_F(FileDialogSTTest, TheFolderChooserStartsInTheGivenFolderAndKeepsTheChoice)
{
    Answer(ModalAnswer::Paths({"/srv/firmware"}));
    CFileDialogST dialog;
    ASSERT_EQ(dialog.BrowseFolder("Firmware folder", "/srv/start", BIF_RETURNONLYFSDIRS, nullptr), IDOK);
    EXPECT_EQ(asked.kind, ModalKind::Folder);
    EXPECT_EQ(asked.caption, CString("Firmware folder"));
    EXPECT_EQ(asked.initialPath, CString("/srv/start"));
    EXPECT_EQ(dialog.GetBrowsedFolder(), CString("/srv/firmware"));

    Answer(ModalAnswer::Button(IDCANCEL));
    CFileDialogST declined;
    EXPECT_EQ(declined.BrowseFolder("Firmware folder", nullptr, 0, nullptr), IDCANCEL);
    EXPECT_EQ(declined.GetBrowsedFolder(), CString(""));
}
