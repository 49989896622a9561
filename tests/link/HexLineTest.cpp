#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "link/HexIdentity.h"
#include "link/HexLine.h"
#include "model/SessionFlags.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

// A line of the record bytes (count, address, type, data) and its checksum.
std::string Line(const std::vector<BYTE>& bytes)
{
    std::string line = ":";
    BYTE sum = 0;
    char digits[3];
    for (BYTE b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        line += digits;
        sum = static_cast<BYTE>(sum + b);
    }
    std::snprintf(digits, sizeof digits, "%02X", static_cast<BYTE>(-sum));
    return line + digits;
}

std::vector<BYTE> Record(BYTE high, BYTE low, BYTE type, const std::vector<BYTE>& data)
{
    std::vector<BYTE> bytes = {static_cast<BYTE>(data.size()), high, low, type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

constexpr const char* kClassic = ":10010000214601360121470136007EFE09D2190140";

}  // namespace

TEST(HexLine, OnlyWholeRecordsWithTheirChecksumAreRead)
{
    const struct {
        std::string line;
        bool valid;
    } cases[] = {
        {kClassic, true},
        {":10010000214601360121470136007efe09d2190140", true},
        {std::string(kClassic) + "\r\n", true},
        {":00000001FF", true},
        {":10010000214601360121470136007EFE09D2190141", false},    // checksum
        {":FF010000214601360121470136007EFE09D2190140", false},    // count beyond the line
        {":10010000214601360121470136007EFE09D21901", false},      // no checksum
        {":10010000214601360121470136007EFE09D219014000", false},  // a byte too many
        {":10010000214601360121470136007EFE09D219014", false},     // half a byte
        {"10010000214601360121470136007EFE09D2190140", false},     // no start character
        {":1001000021460136012147013600 EFE09D2190140", false},
        {":100100002146013601214701360G7EFE09D2190140", false},
        {"", false},
        {":", false},
        {":0000", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeHexRecord(c.line).has_value(), c.valid) << c.line;

    const std::optional<HexRecord> record = DecodeHexRecord(kClassic);
    ASSERT_TRUE(record);
    EXPECT_EQ((std::vector<int>{record->addressHigh, record->addressLow, record->type}), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(record->data, (std::vector<BYTE>{0x21, 0x46, 0x01, 0x36, 0x01, 0x21, 0x47, 0x01, 0x36, 0x00, 0x7E,
                                               0xFE, 0x09, 0xD2, 0x19, 0x01}));
}

TEST(HexLine, ModesAndTypesFillTheAddressRecordAndTheImage)
{
    std::vector<BYTE> wide(32);
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<BYTE>(0xA0 + i);
    const struct {
        const char* name;
        std::vector<BYTE> record;
        int mode;
        std::array<BYTE, 16> address;
        std::vector<BYTE> image;
    } cases[] = {
        {"data, mode 0", Record(0x12, 0x34, 0x00, {1, 2, 3}), 0,
         {0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0, 0}, {1, 2, 3}},
        {"data, mode 1", Record(0x12, 0x34, 0x00, {1, 2, 3}), 1,
         {0, 0, 0, 0, 0, 0, 0x12, 0x34, 0, 0, 0, 0, 0x12, 0x34, 0, 0}, {0x12, 0x34, 1, 2, 3}},
        {"extended address, mode 0", Record(0, 0, 0x04, {0x08, 0x00}), 0,
         {0x08, 0, 0, 0, 0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0x08, 0x00}},
        {"extended address, mode 1", Record(0, 0, 0x04, {0x08, 0x00}), 1,
         {0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0x00, 0x00}},
        {"extended address longer than the record", Record(0, 0, 0x04, wide), 2,
         {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF}, {}},
        {"end of file", Record(0, 0, 0x01, {}), 2, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HexReaderState reader;
        std::vector<BYTE> image;
        ASSERT_TRUE(ParseHexLine(Line(c.record), c.mode, reader, image));
        EXPECT_EQ(reader.addressRecord, c.address);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(reader.identity, (std::array<BYTE, 11>{}));
    }
}

TEST(HexLine, BadLineChangesNothing)
{
    HexReaderState reader;
    reader.addressRecord.fill(0x55);
    std::vector<BYTE> image = {9};
    std::string line = Line(Record(0, 0, 0x04, {0x08, 0x00}));
    line.back() = line.back() == '0' ? '1' : '0';
    EXPECT_FALSE(ParseHexLine(line, 0, reader, image));
    EXPECT_EQ(reader.addressRecord, (std::array<BYTE, 16>{0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55,
                                                          0x55, 0x55, 0x55, 0x55, 0x55, 0x55}));
    EXPECT_EQ(image, std::vector<BYTE>{9});
}

class HexIdentity : public ::testing::Test {
protected:
    // The segment in mode 0, a line at 0x5000 in mode 1, then the identity line.
    void ReadIdentityLines(BYTE lineAddressHigh)
    {
        const std::vector<BYTE> identity = {'M', 'D', 'S', 'P', '-', 'R', '5', 'M', '1', '0', '0', 0};
        ASSERT_TRUE(ParseHexLine(Line(Record(0, 0, 0x04, {0x08, 0x00})), 0, reader, image));
        ASSERT_TRUE(ParseHexLine(Line(Record(lineAddressHigh, 0x00, 0x00, {0xFF})), 1, reader, image));
        ASSERT_TRUE(ParseHexLine(Line(Record(0x80, 0x00, 0x00, identity)), 2, reader, image));
    }
    void TearDown() override { g_langChinese = 0; }

    HexReaderState reader;
    std::vector<BYTE> image;
    MessageBoxRecorder boxes{IDYES};
};

TEST_F(HexIdentity, MatchingIdentityAsksTheUser)
{
    ReadIdentityLines(0x50);
    EXPECT_EQ(std::vector<BYTE>(reader.addressRecord.begin() + 8, reader.addressRecord.begin() + 12),
              (std::vector<BYTE>{0x08, 0x00, 0x50, 0x00}));
    const struct {
        int chinese;
        int answer;
        const char* question;
    } cases[] = {
        {0, IDYES, "Firmware Update toMDSP-R5M100?"},
        {0, IDNO, "Firmware Update toMDSP-R5M100?"},
        {1, IDYES, "是否将当前固件更新到MDSP-R5M100版本?"},
    };
    for (const auto& c : cases) {
        g_langChinese = c.chinese;
        boxes.SetAnswer(c.answer);
        EXPECT_EQ(CheckFirmwareIdentity(reader, "MDSP-R5M"), c.answer == IDYES ? 1 : 0);
        EXPECT_EQ(boxes.Boxes().back().text, c.question);
        EXPECT_EQ(boxes.Boxes().back().type, MB_YESNO);
    }
}

TEST_F(HexIdentity, OtherIdentityOrFlashAddressIsAnError)
{
    const struct {
        BYTE lineAddressHigh;
        const char* expected;
        int chinese;
        const char* box;
    } cases[] = {
        {0x50, "MDSP-R5X", 0, "Hex File is error!"},
        {0x50, "MDSP", 0, "Hex File is error!"},
        {0x60, "MDSP-R5M", 1, "Hex 文件错误!"},
    };
    for (const auto& c : cases) {
        reader = {};
        ReadIdentityLines(c.lineAddressHigh);
        g_langChinese = c.chinese;
        EXPECT_EQ(CheckFirmwareIdentity(reader, c.expected), 0);
        EXPECT_EQ(boxes.Boxes().back().text, c.box);
        EXPECT_EQ(boxes.Boxes().back().type, MB_OK);
    }
}
