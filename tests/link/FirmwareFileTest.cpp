#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "link/FirmwareFile.h"
#include "link/FirmwareFlags.h"
#include "link/FirmwareUpdate.h"
#include "model/HexReaderState.h"
#include "model/SessionFlags.h"
#include "tests/link/FirmwareFiles.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

const std::vector<BYTE> kDsp = ImageBytes(kDspImageSize, 1);
const std::vector<BYTE> kMcu = ImageBytes(100, 9);
const std::vector<BYTE> kLongestMcu = ImageBytes(kLongFileSize - 5, 3);

struct FormCase {
    const char* name;
    std::vector<BYTE> file;
    bool accepted;
    std::vector<BYTE> dsp;
    std::vector<BYTE> mcu;
};

const FormCase kForms[] = {
    {"empty file", {}, false, {}, {}},
    {"shorter than a tag", Tagged("WMC", {}), false, {}, {}},
    {"only the MCU tag", Tagged("WMCU", {}), false, {}, {}},
    {"MCU part shorter than its start bytes", Tagged("WMCU", {1, 2, 3}), false, {}, {}},
    {"MCU start bytes only", Tagged("WMCU", {1, 2, 3, 4}), true, {}, {1, 2, 3, 4}},
    {"short file", Tagged("WMCU", kMcu), true, {}, kMcu},
    {"one byte short of a long file", Tagged("WMCU", kLongestMcu), true, {}, kLongestMcu},
    {"short file with the DSP tag", Tagged("WDSP", kMcu), false, {}, {}},
    {"long file without MCU part", LongFile(kDsp), true, kDsp, {}},
    {"long file with the MCU tag first", Tagged("WMCU", ImageBytes(kLongFileSize - 4, 5)), false, {}, {}},
    {"long file with MCU part", LongFile(kDsp, Tagged("WMCU", kMcu)), true, kDsp, kMcu},
    {"long file with empty MCU part", LongFile(kDsp, Tagged("WMCU", {})), false, {}, {}},
    {"long file with short MCU part", LongFile(kDsp, Tagged("WMCU", {1, 2, 3})), false, {}, {}},
    {"long file with other bytes after the gap", LongFile(kDsp, Tagged("WMCX", kMcu)), true, kDsp, {}},
};

}  // namespace

TEST(FirmwareFile, FormsAcceptedAndRefused)
{
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.name);
        const std::optional<FirmwareImages> images = ParseFirmwareFile(c.file);
        ASSERT_EQ(images.has_value(), c.accepted);
        if (!images)
            continue;
        EXPECT_EQ(images->dsp, c.dsp);
        EXPECT_EQ(images->mcu, c.mcu);
    }
}

TEST(FirmwareFile, McuChecksumLeavesOutTheStartBytes)
{
    const struct {
        std::vector<BYTE> mcu;
        BYTE checksum;
    } cases[] = {
        {{}, 0x12},
        {{0xAA, 0xBB, 0xCC, 0xDD}, 0x12},
        {{0xAA, 0xBB, 0xCC, 0xDD, 0x01, 0x02, 0x03}, 0x12},
        {{0xAA, 0xBB, 0xCC, 0xDD, 0x01}, 0x13},
        {{0, 0, 0, 0, 0x80, 0x40, 0x0F}, 0x12 ^ 0xCF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(McuChecksum(c.mcu), c.checksum);
}

class FirmwareLoad : public ::testing::Test {
protected:
    void TearDown() override
    {
        g_langChinese = 0;
        g_mcuImageLoaded = 0;
        g_firmwareDone = 0;
    }
    CString Write(const char* name, const std::vector<BYTE>& bytes) const
    {
        std::ofstream(folder.Path(name).str(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return folder.Path(name);
    }

    TempFolder folder;
    MessageBoxRecorder boxes;
    FirmwareUpdate update;
};

TEST_F(FirmwareLoad, GoodFileArmsANewUpdate)
{
    CString path = Write("both.bin", LongFile(kDsp, Tagged("WMCU", kMcu)));
    g_firmwareDone = 1;
    g_hexReader.recordCount = 3;
    EXPECT_EQ(update.LoadFile(path), 1);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(g_mcuImageLoaded, 1);
    EXPECT_EQ(g_firmwareDone, 0);
    EXPECT_EQ(g_hexReader.recordCount, 0);
    // enter, erase, 1490 DSP packets, start, 2 MCU packets for the 96 bytes after it, end
    EXPECT_EQ(update.GetProgressTotal(), 2 + 1490 + 1 + 2 + 1);
}

TEST_F(FirmwareLoad, BadFilesAreRefusedAndTheLoadedUpdateStays)
{
    CString good = Write("mcu.bin", Tagged("WMCU", kMcu));
    ASSERT_EQ(update.LoadFile(good), 1);
    const int total = update.GetProgressTotal();

    const CString missing = folder.Path("missing.bin");
    const CString wrong = Write("wrong.bin", Tagged("WMCU", {1, 2}));
    const CString huge = Write("huge.bin", {'W', 'M', 'C', 'U'});
    std::filesystem::resize_file(huge.str(), kMaxFirmwareFileSize + 1);
    const struct {
        CString path;
        int chinese;
        const char* box;
        bool pathKept;
    } cases[] = {
        {missing, 0, "Hex File error!", false},
        {missing, 1, "Hex文件错误!", false},
        {wrong, 0, "Update file error!", true},
        {wrong, 1, "更新文件错误！", true},
        {huge, 0, "Update file error!", true},
        {huge, 1, "更新文件错误！", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        g_langChinese = c.chinese;
        CString path = c.path;
        const size_t before = boxes.Count();
        EXPECT_EQ(update.LoadFile(path), 0);
        ASSERT_EQ(boxes.Count(), before + 1);
        EXPECT_EQ(boxes.Boxes().back().text, c.box);
        EXPECT_EQ(path, c.pathKept ? c.path : CString());
        EXPECT_EQ(update.GetProgressTotal(), total);
        EXPECT_EQ(g_mcuImageLoaded, 1);
    }
}
