// The main view's preset file commands through the file dialogs: the names
// the files get, what a load changes in the model and shows, the messages of
// refused files, and the road of storing all of the device's presets.

#include <unistd.h>

#include <cstring>

#include "app/RT6600Doc.h"
#include "model/DeviceImage.h"
#include "model/SharedStrings.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/ui/CommonFileDialogs.h"
#include "tests/app/MainViewFixture.h"
#include "tests/link/ImagePattern.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

// Runs the view's preset file commands on real files in a temporary folder, with a modal answerer
// in the user's place. A file dialog is recorded in dialogs and gets the path in answer, or a
// cancel if that is empty; a message box leaves its text in boxes and gets OK. The load tests
// write known images, put other content into the globals, load the file and then compare the
// images, the output model and the name display. The current directory belongs to the whole
// process, so it is changed before the view starts and put back in TearDown.
class ViewPresetFiles : public MainViewTest {
protected:
    void SetUp() override
    {
        // The view's file dialogs start in the DataFile folder of the directory it starts in.
        char previous[4096] = {};
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        m_previousFolder = previous;
        ASSERT_EQ(chdir(folder.Path()), 0);
        // Comes after the change of directory, since a view started earlier would look for its
        // files in the old one.
        MainViewTest::SetUp();
        view->BuildFileFilters();
        SetModalAnswerer([this](const ModalRequest& request) {
            if (request.kind == ModalKind::MessageBox) {
                boxes.push_back(request.text);
                return ModalAnswer::Button(IDOK);
            }
            dialogs.push_back(request);
            // The answer is read when the dialog opens, so a test can set a new path before each
            // command without installing the answerer again.
            return answer.IsEmpty() ? ModalAnswer::Button(IDCANCEL) : ModalAnswer::Paths({answer});
        });
        // These globals outlive a test, and a path left by an earlier one would spoil the check
        // that a cancelled choice leaves it empty.
        g_allPresetsPath = "";
        g_allPresetsTitle = "";
    }

    void TearDown() override
    {
        ASSERT_EQ(chdir(m_previousFolder.c_str()), 0);
        MainViewTest::TearDown();
    }

    CString DataFile(const char* name) const { return folder.Path("DataFile/") + name; }

    CString NameDisplay() const
    {
        CString text;
        view->GetDlgItemText(1002, text);
        return text;
    }

    CKTV_Data& Data() const { return *view->GetDocument()->GetData(); }

    // A file of this kind saved from distinct images, the images then changed.
    void SaveOtherImages(bool all, const char* name)
    {
        // The fill numbers 5 and 30 onwards mark the saved content, and 9 and 90 what replaces it,
        // so an image the load missed does not pass for a loaded one.
        FillBlocks(g_liveImage, 5);
        // These two must follow the fill, which would overwrite them. They are the values the
        // tests later look for in the output model.
        g_liveImage.outputs[2].basic.delay = 480;
        g_liveImage.outputs[2].basic.gain = 33;
        for (size_t n = 0; n < g_presetImages.size(); ++n)
            FillBlocks(g_presetImages[n], 30u + static_cast<unsigned>(n));
        // Lies past the last position, 3, so the file carries a number that the load has to limit.
        g_listenPosition = 7;
        CPresetJson files;
        ASSERT_EQ(all ? files.SaveAll(DataFile(name)) : files.SaveSingle(DataFile(name)), 1);
        // Taken before the next fill, because this copy is what a loaded file is compared with.
        saved = {g_liveImage, g_presetImages};
        FillBlocks(g_liveImage, 9);
        for (DeviceImage& image : g_presetImages)
            FillBlocks(image, 90);
        // Differs from the 3 that a load must end with, so finding 3 afterwards shows that the
        // file's position was used.
        g_listenPosition = 0;
    }

    struct Images {
        DeviceImage live;
        std::array<DeviceImage, kStoredPresetCount> stored;
    };

    TempFolder folder;
    CString answer;  // the path the next file dialog gives; empty: cancelled
    std::vector<ModalRequest> dialogs;
    Images saved{};

private:
    std::string m_previousFolder;
};

}  // namespace

TEST_F(ViewPresetFiles, EachDialogStartsInTheDataFolderWithItsPatternAndFlags)
{
    const DWORD flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    const struct {
        std::function<int()> command;
        ModalKind kind;
        const char* pattern;
        const char* filter;
        const char* extension;
        DWORD flags;
    } cases[] = {
        {[this] { return view->OnSavePresetFile(); }, ModalKind::SaveFile, "*.jssh", "*.jssh||", "", flags},
        {[this] { return view->OnOpenPresetFile(); }, ModalKind::OpenFile, "*.jssh", "*.jssh||", "", flags},
        {[this] { return view->OnChooseAllPresetsFile(); }, ModalKind::SaveFile, "*.jsah", "*.jsah||", "jsah", flags},
        {[this] { return view->OnOpenAllPresetsFile(); }, ModalKind::OpenFile, "*.jsah", "*.jsah||", "",
         flags | OFN_HIDEREADONLY},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        EXPECT_EQ(c.command(), 0) << c.pattern << ": cancelled";
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].kind, c.kind);
        // The pattern stands in place of a file name, so the dialog opens in the data folder with
        // the pattern as its initial name.
        EXPECT_EQ(dialogs[0].initialPath, folder.Path("DataFile/") + c.pattern);
        EXPECT_EQ(dialogs[0].filter, CString(c.filter));
        EXPECT_EQ(dialogs[0].defaultExtension, CString(c.extension));
        // The mask leaves out flags the test has no interest in. It includes OFN_HIDEREADONLY even
        // for the three commands that do not expect it, so its absence is checked as well.
        EXPECT_EQ(dialogs[0].type & (flags | OFN_HIDEREADONLY), c.flags);
    }
    EXPECT_TRUE(boxes.empty());
    // A cancelled choice must leave no path behind, as SaveAllPresetsFile writes to whatever path
    // stands here.
    EXPECT_EQ(g_allPresetsPath, CString(""));
    EXPECT_EQ(view->InitialFileName(CRT6600View::NAME_OPEN_MODE), folder.Path("DataFile/*.dat_d"));
}

TEST_F(ViewPresetFiles, ASavedPresetGetsItsExtensionUnlessItIsThereAndShowsItsTitle)
{
    // The extension is added unless .jssh occurs somewhere in the name, so kept.jssh.bak stays as
    // typed. The shown title loses only the last extension, which turns kept.jssh.bak into
    // kept.jssh. It is then cut to 13 bytes: averylongpresetname becomes averylongpres, while six
    // two-byte characters take 12 bytes and a seventh, ending at 14, is dropped whole instead of
    // being split.
    const struct {
        const char* typed;
        const char* written;
        const char* shown;
    } cases[] = {
        {"plain", "plain.jssh", "plain"},
        {"other.txt", "other.txt.jssh", "other.txt"},
        {"kept.jssh.bak", "kept.jssh.bak", "kept.jssh"},
        {"averylongpresetname", "averylongpresetname.jssh", "averylongpres"},
        {"音乐厅现场版", "音乐厅现场版.jssh", "音乐厅现场版"},
        {"音乐厅现场版本", "音乐厅现场版本.jssh", "音乐厅现场版"},  // seven characters are 14 bytes
    };
    for (const auto& c : cases) {
        answer = DataFile(c.typed);
        EXPECT_EQ(view->OnSavePresetFile(), 1) << c.typed;
        // Loading by the expected name checks two things at once: where the file went and that it
        // holds a readable preset.
        EXPECT_TRUE(CPresetJson().LoadSingle(DataFile(c.written))) << c.written;
        EXPECT_EQ(NameDisplay(), CString(c.shown));
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ViewPresetFiles, OpeningAPresetOfflineAppliesItThenReportsTheMissingDevice)
{
    SaveOtherImages(false, "scene.jssh");
    // Set beforehand, so that the released link after the load is a change and not the starting
    // state.
    view->PairLink(0).SetCheck(1);
    answer = DataFile("scene.jssh");
    ASSERT_EQ(view->OnOpenPresetFile(), 1);
    EXPECT_EQ(view->PairLink(0).GetCheck(), 0) << "the file releases every channel link";
    EXPECT_TRUE(SameBlocks(g_liveImage, saved.live));
    EXPECT_EQ(Data().GetOutput(2)->GetDelay(), 480);
    EXPECT_EQ(Data().GetOutput(2)->GetGain(), 33);
    EXPECT_EQ(g_listenPosition, 3) << "the file's position byte, kept within the table";
    EXPECT_EQ(view->PositionButton(0).GetCheck(), 0);
    EXPECT_EQ(view->PositionButton(3).GetCheck(), 1);
    EXPECT_EQ(NameDisplay(), CString("scene"));
    // The command has still returned 1: the missing connection is reported after the file was
    // applied, and nothing is undone.
    EXPECT_EQ(boxes, std::vector<CString>{CString("Connection failure!")});
}

TEST_F(ViewPresetFiles, OpeningAllPresetsOfflineAppliesThemAndLimitsThePositionSilently)
{
    SaveOtherImages(true, "car.jsah");
    answer = DataFile("car.jsah");
    ASSERT_EQ(view->OnOpenAllPresetsFile(), 1);
    EXPECT_TRUE(SameBlocks(g_liveImage, saved.live));
    for (size_t n = 0; n < g_presetImages.size(); ++n)
        EXPECT_TRUE(SameBlocks(g_presetImages[n], saved.stored[n])) << "stored preset " << n + 1;
    EXPECT_EQ(Data().GetOutput(2)->GetGain(), 33);
    EXPECT_EQ(g_listenPosition, 3);
    EXPECT_EQ(view->PositionButton(0).GetCheck(), 0);
    EXPECT_EQ(view->PositionButton(3).GetCheck(), 1);
    EXPECT_EQ(NameDisplay(), CString("car"));
    // Unlike opening a single preset, opening the whole set offline brings up no connection
    // message.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ViewPresetFiles, RefusedFilesShowTheirMessageAndChangeNothing)
{
    SaveOtherImages(false, "scene.jssh");
    SaveOtherImages(true, "car.jsah");
    // Well-formed JSON without any content, so a reader that checked the syntax alone would accept
    // it.
    folder.WriteText("DataFile/broken.jssh", "{}");
    folder.WriteText("DataFile/broken.jsah", "{}");
    // The file itself is a valid preset; only the capitals in its extension make the command
    // refuse it, so the comparison of extensions heeds case.
    std::rename(DataFile("scene.jssh"), DataFile("SCENE.JSSH"));
    // A delay beyond 960 would go to the outputs and the device as it stands.
    g_liveImage.outputs[1].basic.delay = 961;
    // Saving accepts the 961, one past the end of the range; the limit is enforced when the file
    // is loaded.
    ASSERT_EQ(CPresetJson().SaveSingle(DataFile("far.jssh")), 1);
    ASSERT_EQ(CPresetJson().SaveAll(DataFile("far.jsah")), 1);
    // The message depends on the road taken. A file with the command's own extension and unusable
    // content gets the read error, while another extension is tried as an older archive and gets
    // that road's message. The texts are compared exactly, down to the double space.
    const struct {
        std::function<int()> command;
        const char* name;
        const char* message;
    } cases[] = {
        {[this] { return view->OnOpenPresetFile(); }, "broken.jssh", "Read presets file  error!"},
        {[this] { return view->OnOpenPresetFile(); }, "car.jsah", "error for file!"},
        {[this] { return view->OnOpenPresetFile(); }, "SCENE.JSSH", "error for file!"},
        {[this] { return view->OnOpenPresetFile(); }, "far.jssh", "Read presets file  error!"},
        {[this] { return view->OnOpenAllPresetsFile(); }, "broken.jsah", "Read all presets file error!"},
        {[this] { return view->OnOpenAllPresetsFile(); }, "far.jsah", "Read all presets file error!"},
        {[this] { return view->OnOpenAllPresetsFile(); }, "SCENE.JSSH", "Read all MusicFile Error"},
    };
    // Taken after the 961 was put in, because a refused load has to leave exactly this image in
    // place.
    const DeviceImage live = g_liveImage;
    // The output model is noted separately from the image, since a load that stopped halfway could
    // have changed one and not the other.
    const int gain = Data().GetOutput(2)->GetGain();
    const int delay = Data().GetOutput(1)->GetDelay();
    for (const auto& c : cases) {
        boxes.clear();
        answer = DataFile(c.name);
        EXPECT_EQ(c.command(), 0) << c.name;
        EXPECT_EQ(boxes, std::vector<CString>{CString(c.message)}) << c.name;
        EXPECT_EQ(std::memcmp(&g_liveImage, &live, sizeof live), 0) << c.name;
        EXPECT_EQ(Data().GetOutput(2)->GetGain(), gain) << c.name;
        EXPECT_EQ(Data().GetOutput(1)->GetDelay(), delay) << c.name;
    }
}

TEST_F(ViewPresetFiles, OlderArchivesOfOtherExtensionsLoadThroughTheDocument)
{
    FillBlocks(g_liveImage, 6);
    g_liveImage.outputs[4].basic.gain = 21;
    for (size_t n = 0; n < g_presetImages.size(); ++n)
        FillBlocks(g_presetImages[n], 60u + static_cast<unsigned>(n));
    const Images written{g_liveImage, g_presetImages};
    {
        // The inner block matters: the archive is destroyed before the file, which flushes its
        // buffer, and the file is closed before the view opens it.
        CFile file(DataFile("old.dat"), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // The older format is a tag string followed by raw image bytes. The tag tells a single
        // preset from a whole set.
        ar << CString("MS_File");
        ar.Write(&g_liveImage, sizeof g_liveImage);
    }
    {
        CFile file(DataFile("older.all"), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << CString("MS_ALLFile");
        // The stored presets come first and the live image last. Nothing separates them, so writer
        // and reader have to keep the same order and sizes.
        ar.Write(g_presetImages.data(), sizeof g_presetImages);
        ar.Write(&g_liveImage, sizeof g_liveImage);
    }
    // Replaces the content just written, so a match after loading has to come from the files.
    FillBlocks(g_liveImage, 1);
    for (DeviceImage& image : g_presetImages)
        FillBlocks(image, 2);

    answer = DataFile("old.dat");
    ASSERT_EQ(view->OnOpenPresetFile(), 1);
    DeviceImage untagged = written.live;  // a loaded preset carries no program tag
    std::memset(untagged.outputs[0].name, 0, sizeof untagged.outputs[0].name);
    EXPECT_TRUE(SameBlocks(g_liveImage, untagged));
    EXPECT_EQ(Data().GetOutput(4)->GetGain(), 21);
    EXPECT_EQ(NameDisplay(), CString("old"));
    EXPECT_EQ(boxes, std::vector<CString>{CString("Connection failure!")});

    boxes.clear();
    // The first load left nearly the same live image that the second file holds. Without this fill
    // the comparison below could pass although nothing was loaded.
    FillBlocks(g_liveImage, 1);
    answer = DataFile("older.all");
    ASSERT_EQ(view->OnOpenAllPresetsFile(), 1);
    // Compared as written, with no name cleared first as was done for the single preset.
    EXPECT_TRUE(SameBlocks(g_liveImage, written.live));
    for (size_t n = 0; n < g_presetImages.size(); ++n)
        EXPECT_TRUE(SameBlocks(g_presetImages[n], written.stored[n])) << "stored preset " << n + 1;
    EXPECT_EQ(NameDisplay(), CString("older"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ViewPresetFiles, StoringAllPresetsWritesThePresetsReadFromTheDevice)
{
    // Each preset gets a pattern of its own, so one that was read into the wrong place does not
    // match.
    Device([](DeviceSimulator& d) {
        for (size_t p = 0; p < 10; ++p)
            FillBlocks(d.memory.presets[p], 50u + static_cast<unsigned>(p));
    });
    ASSERT_TRUE(ConnectOnline());
    // Cancelling the file choice reads nothing.
    ASSERT_EQ(view->ReadAllPresets(), 0);
    // The answer was still empty, so the dialog was cancelled; a busy mark set too early would
    // remain here with no batch to clear it.
    EXPECT_EQ(g_transferBusy, 0);
    EXPECT_FALSE(TransferBoxShown());

    answer = DataFile("store");
    ASSERT_EQ(view->ReadAllPresets(), 1);
    EXPECT_EQ(g_allPresetsPath, DataFile("store.jsah"));
    // The reading goes on in the message loop after the command has returned. Both conditions are
    // needed, because the box hides only at a tick after the busy mark has fallen.
    ASSERT_TRUE(PumpUntil([this] { return g_transferBusy == 0 && !TransferBoxShown(); }, 8000));
    EXPECT_EQ(NameDisplay(), CString("store"));
    EXPECT_TRUE(boxes.empty());

    // Wipes what the transfer left in memory, so the comparison below tests the content of the
    // file.
    for (DeviceImage& image : g_presetImages)
        FillBlocks(image, 99);
    ASSERT_EQ(CPresetJson().LoadAll(DataFile("store.jsah")), 1);
    for (size_t p = 0; p < 10; ++p) {
        // The expected image is fetched from the simulator, the source of the transfer, and copied
        // out within the call.
        const DeviceImage stored = Device([p](DeviceSimulator& d) { return d.memory.presets[p]; });
        EXPECT_TRUE(SameBlocks(g_presetImages[p], stored)) << "preset " << p + 1;
    }
}

TEST_F(ViewPresetFiles, AnAllPresetsFileThatCannotBeWrittenIsReported)
{
    // The folder named missing is never made, so opening the file fails. The path is set directly
    // because SaveAllPresetsFile shows no file dialog.
    g_allPresetsPath = folder.Path("missing/store.jsah");
    g_allPresetsTitle = "store";
    EXPECT_EQ(view->SaveAllPresetsFile(), 0);
    EXPECT_EQ(boxes, std::vector<CString>{CString("Save all presets file error!\nNo such file or directory")});
    // The title was set to store above, but it reaches the display only when the save succeeds.
    EXPECT_EQ(NameDisplay(), CString(""));
}

TEST_F(ViewPresetFiles, AFullDiskOrAReadOnlyFolderIsNamedBelowTheMessage)
{
    const struct {
        SmallFileSystem::State state;
        const char* reason;
    } cases[] = {
        {SmallFileSystem::State::Full, "No space left on device"},
        {SmallFileSystem::State::ReadOnly, "Read-only file system"},
    };
    for (const auto& c : cases) {
        const SmallFileSystem disk(c.state);
        // The skip leaves the whole test, so without the right to mount neither state is tried.
        if (!disk.Mounted())
            GTEST_SKIP() << "a small file system cannot be mounted here (it needs the right to mount)";
        boxes.clear();
        g_allPresetsPath = disk.Path("store.jsah");
        EXPECT_EQ(view->SaveAllPresetsFile(), 0);
        answer = disk.Path("one.jssh");
        EXPECT_EQ(view->SavePresetFile(), 0);
        // The first message belongs to SaveAllPresetsFile, which takes its path from the global,
        // and the second to SavePresetFile, which gets its path through the dialog. Each adds the
        // system's reason on a line of its own.
        EXPECT_EQ(boxes, (std::vector<CString>{CString("Save all presets file error!\n") + c.reason,
                                               CString("Save MusicFile Error!\n") + c.reason}));
    }
}

TEST_F(ViewPresetFiles, AFileThatCannotBeOpenedIsNamedBelowTheMessageInEitherLanguage)
{
    for (const int chinese : {0, 1}) {
        g_langChinese = chinese;
        boxes.clear();
        // The two names take the two reading roads, .jssh as JSON and .dat as an older archive,
        // and each road has its own message. Only that message follows the language; the system's
        // reason below it stays the same.
        answer = folder.Path("gone.jssh");
        EXPECT_EQ(view->OpenPresetFile(), 0);
        answer = folder.Path("gone.dat");
        EXPECT_EQ(view->OpenPresetFile(), 0);
        EXPECT_EQ(boxes, (std::vector<CString>{CString(chinese ? "读场景文件错误!" : "Read presets file  error!") +
                                                   "\nNo such file or directory",
                                               CString(chinese ? "文件错误!" : "error for file!") +
                                                   "\nNo such file or directory"}));
    }
    g_langChinese = 0;
}
