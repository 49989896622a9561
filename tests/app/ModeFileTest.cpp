// The main view's mode files: what a save writes and where, what an open
// applies, and the files an open refuses without changing anything.

#include <cstring>
#include <string>
#include <string_view>

#include "tests/app/DelayViewFixture.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

// A mode file as the program writes it: signature, position, six delays.
std::string ModeFileBytes(const char* signature, int position, const std::array<int, kOutputCount>& delays)
{
    // The signature is preceded by its length in one byte, so it must stay short. For
    // "MS_Mode_File" that byte is 12, and the whole file has 1 + 12 + 1 + 6 * 2 = 26 bytes.
    std::string bytes(1, static_cast<char>(std::strlen(signature)));
    bytes += signature;
    bytes += static_cast<char>(position);
    for (const int d : delays) {
        // Each delay takes two bytes, the low one first: 960 is 0x03C0 and becomes C0 03.
        bytes += static_cast<char>(d & 0xFF);
        bytes += static_cast<char>(d >> 8);
    }
    return bytes;
}

// The row holds both ends of the accepted range, 0 and 960. As 960, 480 and 300 need both bytes,
// swapped or dropped bytes would show, and six different values reveal a wrong order.
constexpr std::array<int, kOutputCount> kFileDelays = {960, 0, 480, 48, 1, 300};

class ModeFiles : public DelayViewTest {
protected:
    // A null name answers the file dialog with a cancel. The result starts at -1, which differs
    // from both the 1 of a written file and the 0 of a failed or cancelled save.
    int Save(const char* name)
    {
        int result = -1;
        WithAnswers(name ? std::optional<CString>(folder.Path(name)) : std::nullopt,
                    [&] { result = view->SaveModeFile(); });
        return result;
    }

    int Open(const char* name)
    {
        int result = -1;
        WithAnswers(folder.Path(name), [&] { result = view->OpenModeFile(); });
        return result;
    }

    // Each test gets a fresh fixture and so a folder of its own, which lets Entries() be compared
    // with an exact list.
    TempFolder folder;
};

TEST_F(ModeFiles, SavingWritesThePositionAndTheOutputsDelaysUnderTheGivenOrCompletedName)
{
    SetOutputDelays(kFileDelays);
    // This button selects position 2, which is the position byte expected in the file and the row
    // checked at the end.
    Click(2068);
    struct Case {
        const char* chosen;
        const char* written;
    };
    // "front" has no ending and gets one; "rear.dat_d" already has it and must not get a second.
    for (const Case c : {Case{"front", "front.dat_d"}, Case{"rear.dat_d", "rear.dat_d"}}) {
        fileRequests.clear();
        EXPECT_EQ(Save(c.chosen), 1);
        EXPECT_EQ(folder.ReadText(c.written), ModeFileBytes("MS_Mode_File", 2, kFileDelays)) << c.chosen;
        ASSERT_EQ(fileRequests.size(), 1u);
        EXPECT_EQ(fileRequests[0].kind, ModalKind::SaveFile);
        EXPECT_EQ(fileRequests[0].filter, ".dat_d||");
    }
    // The exact list also shows that no file was left under the uncompleted name "front".
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"front.dat_d", "rear.dat_d"}));
    EXPECT_EQ(Row(2), kFileDelays);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ModeFiles, ACancelledSaveStillTakesTheOutputsIntoTheSelectedRow)
{
    SetOutputDelays(kFileDelays);
    const auto row1 = Row(1);
    EXPECT_EQ(Save(nullptr), 0);
    // The outputs go into the selected row, here row 0, whether or not a file is then written.
    // Only that row may change.
    EXPECT_EQ(Row(0), kFileDelays);
    EXPECT_EQ(Row(1), row1);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(ModeFiles, OpeningAppliesTheFilesRowToTheOutputsAndKeepsTheSelectedPosition)
{
    // The file names position 2 while position 0 is selected, so the two can be told apart: the
    // file's row lands in row 2 and goes to the outputs, yet g_listenPosition stays 0.
    folder.WriteText("rear.dat_d", ModeFileBytes("MS_Mode_File", 2, kFileDelays));
    EXPECT_EQ(Open("rear.dat_d"), 1);
    EXPECT_EQ(Row(2), kFileDelays);
    EXPECT_EQ(g_modeFilePosition, 2);
    EXPECT_EQ(g_listenPosition, 0);
    EXPECT_EQ(OutputDelays(), kFileDelays);
    EXPECT_EQ(Readouts(), TextsOf(kFileDelays));
    EXPECT_EQ(g_positionDelaysPending, 0);
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].kind, ModalKind::OpenFile);
    EXPECT_EQ(fileRequests[0].filter, "*.dat_d||");
    EXPECT_TRUE(std::string_view(fileRequests[0].initialPath.c_str()).ends_with("/DataFile/*.dat_d"))
        << fileRequests[0].initialPath;
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ModeFiles, ASavedFileOpensBackIntoItsRow)
{
    SetOutputDelays(kFileDelays);
    Click(2069);
    ASSERT_EQ(Save("trip"), 1);
    // Row 3 and the outputs are emptied after the save, so the values found at the end can only
    // have come from the file.
    g_positionDelays.memories[3] = {};
    SetOutputDelays({});
    // Position 0 is selected before opening, to show that the file goes back to row 3 by its own
    // position byte and not by the current selection.
    Click(2066);
    ASSERT_EQ(Open("trip.dat_d"), 1);
    EXPECT_EQ(Row(3), kFileDelays);
    EXPECT_EQ(OutputDelays(), kFileDelays);
    EXPECT_EQ(g_listenPosition, 0);
}

TEST_F(ModeFiles, ABrokenFileIsRefusedWithTheMessageAndChangesNothing)
{
    const std::string good = ModeFileBytes("MS_Mode_File", 1, kFileDelays);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case breaks one thing in an otherwise good file. Position 4 is the first one past rows
    // 0 to 3, 961 is one past the largest delay, and 0xFFFF is -1 as a signed 16-bit number. The
    // short file lacks only the high byte of its last delay.
    const Case cases[] = {
        {"another signature", ModeFileBytes("MS_File", 1, kFileDelays)},
        {"the signature in other letters", ModeFileBytes("ms_mode_file", 1, kFileDelays)},
        {"a position beyond the table", ModeFileBytes("MS_Mode_File", 4, kFileDelays)},
        {"a delay beyond 960", ModeFileBytes("MS_Mode_File", 1, {0, 0, 0, 0, 0, 961})},
        {"a delay that reads as negative", ModeFileBytes("MS_Mode_File", 1, {0xFFFF, 0, 0, 0, 0, 0})},
        {"cut short", good.substr(0, good.size() - 1)},
        {"empty", ""},
    };
    // The whole table is compared byte by byte. In the short file five delays can still be read,
    // so an open that stored values while reading would be caught here.
    const PositionDelays table = g_positionDelays;
    const auto outputs = OutputDelays();
    for (const Case& c : cases) {
        boxes.clear();
        folder.WriteText("bad.dat_d", c.bytes);
        EXPECT_EQ(Open("bad.dat_d"), 0) << c.what;
        EXPECT_EQ(std::memcmp(&g_positionDelays, &table, sizeof table), 0) << c.what;
        EXPECT_EQ(OutputDelays(), outputs) << c.what;
        EXPECT_EQ(boxes, std::vector<CString>{"Read Mode File  Error"}) << c.what;
    }
    boxes.clear();
    // The message language follows g_langChineseCopy here. A file that cannot be opened adds the
    // system's reason on a second line, while the broken files above get the message alone.
    g_langChineseCopy = 1;
    EXPECT_EQ(Open("missing.dat_d"), 0);
    EXPECT_EQ(boxes, std::vector<CString>{"读模式文件错误!\nNo such file or directory"});
}

TEST_F(ModeFiles, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile)
{
    folder.WriteText("kept.dat_d", "old");
    // The folder in this path does not exist, so the save fails. The file of the same name one
    // level up must keep its text.
    EXPECT_EQ(Save("no such folder/kept.dat_d"), 0);
    EXPECT_EQ(boxes, std::vector<CString>{"Save Mode File Error!\nNo such file or directory"});
    EXPECT_EQ(folder.ReadText("kept.dat_d"), "old");
}

TEST_F(ModeFiles, AFullDiskIsNamedBelowTheMessage)
{
    const SmallFileSystem disk(SmallFileSystem::State::Full);
    // Mounting needs rights that the test run may lack, so the test is then skipped and not
    // failed.
    if (!disk.Mounted())
        GTEST_SKIP() << "a small file system cannot be mounted here (it needs the right to mount)";
    int result = -1;
    WithAnswers(disk.Path("mode.dat_d"), [&] { result = view->SaveModeFile(); });
    EXPECT_EQ(result, 0);
    // The first line is the same as for a path that cannot be written; only the system's reason
    // below it differs.
    EXPECT_EQ(boxes, std::vector<CString>{"Save Mode File Error!\nNo space left on device"});
}

}  // namespace
