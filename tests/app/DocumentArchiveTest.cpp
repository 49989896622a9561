// The document's archives: the two preset archives of earlier versions and
// the mode files, byte for byte, and every file they refuse without a change.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include "app/RT6600Doc.h"
#include "model/DeviceImage.h"
#include "model/ImageDefaults.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "tests/link/ImagePattern.h"
#include "tests/support/TempFolder.h"

namespace {

using Loader = int (CRT6600Doc::*)(CArchive&);

// An archive as earlier versions wrote it: a signature, then raw bytes.
std::string ArchiveBytes(const char* signature, const void* body, size_t size)
{
    // One length byte, then the signature without a terminator, then the body. A 7-character
    // signature therefore puts the body at byte 8, a 10-character one at byte 11; the offsets used
    // in the tests below count on this.
    std::string bytes(1, static_cast<char>(std::strlen(signature)));
    bytes += signature;
    bytes.append(static_cast<const char*>(body), size);
    return bytes;
}

class DocumentArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitDataModelDefaults();
        // The tables are globals that outlive a test, so each test starts from the defaults and
        // from all-zero delays; the check that a mode file leaves the other rows at 0 depends on
        // it.
        g_positionDelays = {};
    }

    int Load(Loader loader, const std::string& bytes)
    {
        // The bytes go through a real file, so a short one ends the way a cut file on disk does.
        // The result is the loader's own: 1 for accepted, 0 for refused.
        folder.WriteText("file", bytes);
        CFile file;
        EXPECT_TRUE(file.Open(folder.Path("file").c_str(), CFile::modeRead));
        CArchive ar(&file, CArchive::load, 4096);
        return (doc.*loader)(ar);
    }

    // The file written, or nothing when the document refused to write it.
    std::optional<std::string> StoreModeFile()
    {
        CFile file;
        EXPECT_TRUE(file.Open(folder.Path("mode").c_str(), CFile::modeCreate | CFile::modeWrite));
        int stored = 0;
        {
            // The inner scope ends the archive before the file is closed: its destructor flushes
            // the buffer, and without that the bytes would not yet be in the file when it is read
            // back.
            CArchive ar(&file, CArchive::store, 4096);
            stored = doc.SerializeModeFile(ar);
        }
        file.Close();
        if (!stored)
            return std::nullopt;
        return folder.ReadText("mode");
    }

    // A whole all-presets file: each image its own pattern, the current one last.
    static std::string AllPresetsFile()
    {
        std::string body;
        // The loop runs one past the stored presets, so 21 images are written: patterns 1 to 20
        // for the presets and 21 for the current one.
        for (unsigned n = 0; n <= kStoredPresetCount; ++n) {
            DeviceImage image{};
            FillBlocks(image, n + 1);
            // Set after the pattern so that the value is known: 60 in the first image, 80 in the
            // last, which is the one the live image must end up with.
            image.effect.echoLevel = static_cast<BYTE>(60 + n);
            body.append(reinterpret_cast<const char*>(&image), sizeof image);
        }
        return ArchiveBytes(g_sigAllPresets, body.data(), body.size());
    }

    // The file with the delay of output c of the image that starts at byte image set to v.
    static std::string WithOutputDelay(std::string file, size_t image, int c, WORD v)
    {
        // The image offset counts from the start of the file, signature included. With an 11-byte
        // prefix the delay can fall on an odd address, so it is copied in bytewise instead of
        // being written through a WORD pointer. The file is taken by value, which leaves the
        // caller's string as it was.
        const size_t at = image + offsetof(DeviceImage, outputs) + sizeof(OutputBlock) * static_cast<size_t>(c) +
                          offsetof(OutputBlock, basic) + offsetof(OutputBasicItem, delay);
        std::memcpy(file.data() + at, &v, sizeof v);
        return file;
    }

    static std::string PresetFile()
    {
        DeviceImage image{};
        FillBlocks(image, 9);
        // Eight characters and no terminator: a load that kept them would show where the test
        // expects eight zeros.
        std::memcpy(image.outputs[0].name, "TAG01234", 8);
        return ArchiveBytes(g_sigPreset, &image, sizeof image);
    }

    // Everything a refused load must leave as it was.
    struct Snapshot {
        // Raw copies of the whole globals, so a change to a single byte anywhere in them makes two
        // snapshots differ. The mode file position is not among them and needs its own check.
        std::string live, presets, delays;
        int outputDelay, echoLevel;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const
    {
        auto bytes = [](const auto& value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
        // The images are only half of the state: a loader also applies values to the document's
        // data. The first output's delay and the echo level stand in for that half.
        CKTV_Data& data = *doc.GetData();
        return {bytes(g_liveImage), bytes(g_presetImages), bytes(g_positionDelays), data.GetOutput(0)->GetDelay(),
                data.GetEffect()->GetEchoLevel()};
    }

    TempFolder folder;
    CRT6600Doc doc;
};

}  // namespace

TEST_F(DocumentArchive, AllPresetsFillTheStoredPresetsAndTheLiveImageAndApplyAllButTheEffect)
{
    const std::string file = AllPresetsFile();
    // 1 length byte, 10 signature characters and 21 images of 2184 bytes: 11 + 45864 = 45875.
    ASSERT_EQ(file.size(), 45875u);
    const int echoBefore = doc.GetData()->GetEffect()->GetEchoLevel();

    ASSERT_EQ(Load(&CRT6600Doc::SerializeAllPresets, file), 1);

    for (unsigned n = 1; n <= kStoredPresetCount; ++n) {
        DeviceImage expected{};
        FillBlocks(expected, n);
        EXPECT_TRUE(SameBlocks(*StoredPreset(static_cast<int>(n)), expected)) << "preset " << n;
    }
    DeviceImage live{};
    FillBlocks(live, kStoredPresetCount + 1);
    EXPECT_TRUE(SameBlocks(g_liveImage, live));
    EXPECT_EQ(g_liveImage.effect.echoLevel, 60 + kStoredPresetCount);
    // The document's own outputs must follow the current image, not one of the stored ones.
    for (int ch = 0; ch < kOutputCount; ++ch)
        EXPECT_EQ(doc.GetData()->GetOutput(ch)->GetDelay(), live.outputs[ch].basic.delay) << "output " << ch;
    EXPECT_EQ(doc.GetData()->GetEffect()->GetEchoLevel(), echoBefore);
}

TEST_F(DocumentArchive, APresetLoadsIntoTheLiveImageWithoutTheFirstOutputsTag)
{
    const std::string file = PresetFile();
    // 8 bytes of prefix and one image of 2184 bytes.
    ASSERT_EQ(file.size(), 2192u);
    const auto presetsBefore = g_presetImages;

    ASSERT_EQ(Load(&CRT6600Doc::SerializePreset, file), 1);

    const auto* image = reinterpret_cast<const BYTE*>(&g_liveImage);
    EXPECT_EQ(std::string(image + 696, image + 704), std::string(8, '\0'));
    // The file is compared from byte 8, past its prefix. Together with the next check this covers
    // the image on both sides of the eight cleared bytes, 696 to 703.
    EXPECT_EQ(std::memcmp(image, file.data() + 8, 696), 0);
    EXPECT_EQ(std::memcmp(image + 704, file.data() + 8 + 704, sizeof g_liveImage - 704), 0);
    EXPECT_EQ(doc.GetData()->GetOutput(5)->GetDelay(), g_liveImage.outputs[5].basic.delay);
    EXPECT_EQ(std::memcmp(&g_presetImages, &presetsBefore, sizeof presetsBefore), 0);
}

TEST_F(DocumentArchive, WrongOrShortFilesChangeNothing)
{
    const std::string all = AllPresetsFile();
    const std::string one = PresetFile();
    // The 11-byte prefix is cut off and the shorter preset one put in its place, so the body is
    // intact and only the signature is wrong.
    const std::string allAsOne = ArchiveBytes(g_sigPreset, all.data() + 11, all.size() - 11);
    std::string lowerCase = one;
    // The length byte at 0 stays, so nothing but the letter case differs.
    lowerCase.replace(1, 7, "ms_file");
    const struct {
        const char* name;
        Loader loader;
        // The cut at 5000 falls in the third image, which starts at 11 + 2 * 2184 = 4379. Delays
        // are tried at 961, one past the limit, in the last stored preset and at 0xFFFF in the
        // current one, so every image must be checked before any is applied. A length byte of 0xFF
        // announces a two-byte length, here 16, with only two characters behind it.
        std::string bytes;
    } cases[] = {
        {"a preset file opened as all presets", &CRT6600Doc::SerializeAllPresets, one},
        {"all presets under the preset signature", &CRT6600Doc::SerializeAllPresets, allAsOne},
        {"all presets one byte short", &CRT6600Doc::SerializeAllPresets, all.substr(0, all.size() - 1)},
        {"all presets cut inside the stored presets", &CRT6600Doc::SerializeAllPresets, all.substr(0, 5000)},
        {"a stored preset's delay above 960", &CRT6600Doc::SerializeAllPresets,
         WithOutputDelay(all, 11 + 19 * sizeof(DeviceImage), 5, 961)},
        {"the current preset's delay above 960", &CRT6600Doc::SerializeAllPresets,
         WithOutputDelay(all, 11 + 20 * sizeof(DeviceImage), 0, 0xFFFF)},
        {"an all-presets file opened as a preset", &CRT6600Doc::SerializePreset, all},
        {"a preset's delay above 960", &CRT6600Doc::SerializePreset, WithOutputDelay(one, 8, 3, 961)},
        {"a signature in other letter case", &CRT6600Doc::SerializePreset, lowerCase},
        {"a preset one byte short", &CRT6600Doc::SerializePreset, one.substr(0, one.size() - 1)},
        {"only the signature", &CRT6600Doc::SerializePreset, one.substr(0, 8)},
        {"an empty file", &CRT6600Doc::SerializePreset, ""},
        {"a signature longer than the file", &CRT6600Doc::SerializePreset, std::string("\xFF\x10\x00MS", 5)},
        {"a signature over 64 bytes", &CRT6600Doc::SerializePreset, ArchiveBytes(std::string(65, 'M').c_str(), "", 0)},
    };
    for (const auto& c : cases) {
        // Accepting a preset clears this name, so a mark here shows a refused load that cleared it
        // too early. It must be set before the snapshot.
        g_liveImage.outputs[0].name[0] = 'Q';
        const Snapshot before = Take();
        EXPECT_EQ(Load(c.loader, c.bytes), 0) << c.name;
        EXPECT_TRUE(Take() == before) << c.name;
    }
}

TEST_F(DocumentArchive, AModeFileKeepsTheSelectedPositionsRowByteForByte)
{
    g_listenPosition = 1;
    for (int ch = 0; ch < kOutputCount; ++ch) {
        // Row 0 holds other values, so writing the wrong row would show.
        g_positionDelays.memories[0].delays[ch] = 7;
        // The low byte counts 1, 2, 3 and the high byte 3, 6, 9: output 1 gets 0x0602, stored low
        // byte first as 02 06.
        g_positionDelays.memories[1].delays[ch] = static_cast<WORD>(0x0301 * (ch + 1));
    }
    std::string expected = std::string("\x0C") + g_sigModeFile + '\x01';
    for (int ch = 0; ch < kOutputCount; ++ch)
        expected += {static_cast<char>(ch + 1), static_cast<char>(3 * (ch + 1))};
    // 1 length byte, 12 signature characters, 1 position byte and 6 delays of 2 bytes.
    ASSERT_EQ(expected.size(), 26u);
    EXPECT_EQ(StoreModeFile(), expected);

    // A position the table does not have names no row to write.
    g_listenPosition = kListenPositionCount;
    EXPECT_EQ(StoreModeFile(), std::nullopt);
}

TEST_F(DocumentArchive, AModeFileFillsOnlyItsOwnRow)
{
    std::string row;
    for (int ch = 0; ch < kOutputCount; ++ch)
        row += {static_cast<char>(0x10 + ch), '\x02'};
    // The selected position differs from the file's position 2, so the two cannot be confused.
    g_listenPosition = 0;

    ASSERT_EQ(Load(&CRT6600Doc::SerializeModeFile, ArchiveBytes(g_sigModeFile, "\x02", 1) + row), 1);

    EXPECT_EQ(g_modeFilePosition, 2);
    EXPECT_EQ(g_listenPosition, 0);
    for (int ch = 0; ch < kOutputCount; ++ch) {
        EXPECT_EQ(g_positionDelays.memories[2].delays[ch], 0x0210 + ch);
        for (int p : {0, 1, 3})
            EXPECT_EQ(g_positionDelays.memories[p].delays[ch], 0);
    }
}

TEST_F(DocumentArchive, ModeFilesOutsideTheTableOrCutShortAreRefused)
{
    // Six delays of 0x0101, or 257, all within range, so each case fails only for the reason it
    // names.
    const std::string row(12, '\x01');
    const struct {
        // The 961 is the bytes C1 03 and comes last, after five valid delays: a loader that stored
        // each delay as it read it would have changed the row by then.
        const char* name;
        std::string bytes;
    } cases[] = {
        {"position 4", ArchiveBytes(g_sigModeFile, "\x04", 1) + row},
        {"position 255", ArchiveBytes(g_sigModeFile, "\xFF", 1) + row},
        {"a delay of 961", ArchiveBytes(g_sigModeFile, "\x01", 1) + row.substr(2) + "\xC1\x03"},
        {"one delay byte short", ArchiveBytes(g_sigModeFile, "\x01", 1) + row.substr(1)},
        {"no position byte", ArchiveBytes(g_sigModeFile, "", 0)},
        {"a preset signature", ArchiveBytes(g_sigPreset, "\x01", 1) + row},
    };
    for (const auto& c : cases) {
        // No file here names position 3, so any write to it would show.
        g_modeFilePosition = 3;
        const Snapshot before = Take();
        EXPECT_EQ(Load(&CRT6600Doc::SerializeModeFile, c.bytes), 0) << c.name;
        EXPECT_TRUE(Take() == before) << c.name;
        EXPECT_EQ(g_modeFilePosition, 3) << c.name;
    }
}
