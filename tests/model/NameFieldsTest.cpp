/*
 * Tests the helpers that move names between text and fixed-width GBK byte fields, and the check
 * for names already in use. Reading stops at a NUL or at the field's end; writing either fills the
 * whole field or, when the text is too long, leaves it untouched and shows a message box. A
 * recorder in the fixture collects those boxes so that tests can count them and read their text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/DeviceImage.h"
#include "model/SessionFlags.h"
#include "model/NameFields.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

struct Field {
    char bytes[48];
    // Filled with x so that bytes a helper did not write remain visible, both inside a refused
    // field and beyond its end.
    Field() { std::memset(bytes, 'x', sizeof(bytes)); }
    std::string Bytes(int n) const { return std::string(bytes, static_cast<size_t>(n)); }
};

class NameFields : public ::testing::Test {
protected:
    // The language flag is global, so it is reset for the tests that follow.
    void TearDown() override { g_langChineseCopy = 0; }
    MessageBoxRecorder boxes;
};

}  // namespace

TEST_F(NameFields, FieldsReadUpToANulAndTrimmed)
{
    const char field[20] = {' ', 'C', 'H', '1', ' ', ' ', '\0', 'z'};
    EXPECT_EQ(FieldToString(field, 8), CString("CH1"));
    const char full[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    // FieldToString keeps the last byte for the NUL and reads seven of eight, while FieldToStringN
    // reads the full width.
    EXPECT_EQ(FieldToString(full, 8), CString("ABCDEFG"));
    EXPECT_EQ(FieldToStringN(full, 8), CString("ABCDEFGH"));
    EXPECT_EQ(FieldToStringN2(full, 4), CString("ABCD"));
    const char gbk[8] = {'\xC7', '\xB0', '\xD6', '\xC3', '\0'};
    EXPECT_EQ(FieldToString(gbk, 8), CString("前置"));
}

TEST_F(NameFields, NamesUpToTheLimitAreStored)
{
    const struct {
        const char* text;
        int n;
        const char* bytes;
    } cases[] = {
        {"FL", 8, "FL\0\0\0\0\0\0"},
        {"1234567", 8, "1234567\0"},
        {"前置左", 8, "\xC7\xB0\xD6\xC3\xD7\xF3\0\0"},  // 6 GBK bytes
        {"", 4, "\0\0\0\0"},
    };
    for (const auto& c : cases) {
        Field z, plain;
        // The two writers take width and text in opposite order but must leave the same bytes,
        // with the rest of the field zeroed.
        StringToFieldZ(z.bytes, c.n, c.text);
        StringToField(plain.bytes, c.text, c.n);
        EXPECT_EQ(z.Bytes(c.n), std::string(c.bytes, static_cast<size_t>(c.n))) << c.text;
        EXPECT_EQ(plain.Bytes(c.n), z.Bytes(c.n)) << c.text;
        EXPECT_EQ(z.bytes[c.n], 'x') << "nothing beyond the field";
    }
    Field name16;
    StringToFieldZ2(name16.bytes, 16, "123456789012345");
    EXPECT_EQ(name16.Bytes(16), std::string("123456789012345\0", 16));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(NameFields, TooLongNamesAreRefusedWithABoxInTheSkinLanguage)
{
    const struct {
        int chinese;
        const char* text;
        int n;
        const char* message;
    } cases[] = {
        {0, "12345678", 8, "char Len error!"},
        {1, "12345678", 8, "字符长度错误!"},
        {0, "前置左前", 8, "char Len error!"},  // 4 characters, 8 GBK bytes
        {1, "1234567890123456", 16, "字符长度错误!"},
    };
    for (const auto& c : cases) {
        g_langChineseCopy = c.chinese;
        const size_t before = boxes.Count();
        Field f;
        StringToFieldZ(f.bytes, c.n, c.text);
        StringToField(f.bytes, c.text, c.n);
        EXPECT_EQ(f.Bytes(c.n), std::string(static_cast<size_t>(c.n), 'x')) << c.text;
        // Each of the two writers shows its own box, hence two more per case.
        ASSERT_EQ(boxes.Count(), before + 2) << c.text;
        EXPECT_EQ(boxes.Boxes().back().text, CString(c.message));
        EXPECT_EQ(boxes.Boxes().back().type, MB_OK);
    }
}

TEST_F(NameFields, PaddedFieldsTakeExactlyTheirWidth)
{
    const std::string forty(40, 'a');
    Field f;
    // Padded fields need no NUL, so a text of exactly 40 bytes fits. The last argument chooses
    // spaces or zeros as filling.
    StringToFieldPad(f.bytes, 40, forty.c_str(), true);
    EXPECT_EQ(f.Bytes(40), forty);
    EXPECT_EQ(f.bytes[40], 'x');
    StringToFieldPad(f.bytes, 20, "line", true);
    EXPECT_EQ(f.Bytes(20), "line                ");
    StringToFieldPad(f.bytes, 6, "ab", false);
    EXPECT_EQ(f.Bytes(6), std::string("ab\0\0\0\0", 6));
    EXPECT_EQ(boxes.Count(), 0u);
    StringToFieldPad(f.bytes, 40, (forty + "b").c_str(), true);
    // 41 bytes are refused, so the field still holds what the previous call wrote.
    EXPECT_EQ(f.Bytes(6), std::string("ab\0\0\0\0", 6));
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST_F(NameFields, BlankTexts)
{
    EXPECT_EQ(IsBlankText("   "), 1);
    EXPECT_EQ(IsBlankText(""), 1);
    EXPECT_EQ(IsBlankText(" \t\r\n"), 1);
    EXPECT_EQ(IsBlankText(" a "), 0);
}

TEST_F(NameFields, NameUsedByAnotherStoredEntry)
{
    // Copies the NUL along with the text, which the comparisons over five bytes rely on.
    auto setName = [](std::uint8_t* field, const char* text) { std::memcpy(field, text, std::strlen(text) + 1); };
    setName(g_presetImages[3].presetName, "Rock");
    setName(g_presetImages[12].presetName, "Jazz");  // beyond presets 1 to 10
    setName(g_effectGroups[7].name, "Hall");
    // The length decides how much is compared: five bytes of Rock include its NUL, while four
    // bytes of Rocky match Rock. The edited slot is skipped, so an entry may keep its own name.
    const struct {
        int index;
        const char* name;
        int isPreset, len, used;
    } cases[] = {
        {0, "Rock", 1, 5, 1}, {3, "Rock", 1, 5, 0},  // the edited slot itself
        {0, "Rocky", 1, 4, 1}, {0, "Jazz", 1, 5, 0}, {0, "Hall", 0, 5, 1},
        {7, "Hall", 0, 5, 0}, {0, "Rock", 0, 5, 0}, {0, "Hall", 0, 200, 1},  // no further than the field
    };
    for (const auto& c : cases) {
        char name[16] = {};
        std::strncpy(name, c.name, sizeof(name) - 1);
        EXPECT_EQ(IsNameUsed(c.index, name, c.isPreset, c.len), c.used) << c.index << " " << c.name << " " << c.len;
    }
    // This fixture does not clear the images, so the planted names are removed by hand.
    g_presetImages[3] = {};
    g_presetImages[12] = {};
    g_effectGroups[7] = {};
}
