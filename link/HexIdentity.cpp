/*
 * Compares what ParseHexLine left in the reader state with the expected identity, and asks the
 * user to confirm only when both the flash address and the text match. A mismatch and a No both
 * return 0, so the caller cannot tell them apart by the result.
 */
#include "link/HexIdentity.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/SessionFlags.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/core/TextCodec.h"

namespace {

constexpr size_t kFlashAddress = 8;
constexpr std::array<BYTE, 4> kIdentityFlashAddress = {0x08, 0x00, 0x50, 0x00};
constexpr size_t kComparedCharacters = 8;

// The identity's first characters against the expected ones in the file's code page.
bool CompareIdentity(const HexReaderState& reader, const std::string& expected)
{
    // The size test must come first: it keeps memcmp from reading past a short text, and an
    // expected identity under 8 bytes never matches.
    return expected.size() >= kComparedCharacters &&
           std::memcmp(reader.identity.data(), expected.data(), kComparedCharacters) == 0;
}

bool IdentityMatches(const HexReaderState& reader, const CString& expected)
{
    // The reader holds the file's raw bytes, so the expected text is converted before comparing.
    // The 8 counts bytes: four two-byte Chinese characters already fill it.
    return std::equal(kIdentityFlashAddress.begin(), kIdentityFlashAddress.end(),
                      reader.addressRecord.begin() + kFlashAddress) &&
           CompareIdentity(reader, Utf8ToGbk(expected));
}

// The identity as the file's code page holds it, up to its first NUL.
CString IdentityText(const HexReaderState& reader)
{
    const auto* bytes = reinterpret_cast<const char*>(reader.identity.data());
    // The identity may fill its array without a NUL, so the array size bounds the search.
    return GbkToUtf8(bytes, strnlen(bytes, reader.identity.size()));
}

}  // namespace

int CheckFirmwareIdentity(const HexReaderState& reader, const CString& expectedIdentity)
{
    if (!IdentityMatches(reader, expectedIdentity)) {
        CoreMessageBox(g_langChinese ? "Hex 文件错误!" : "Hex File is error!");
        return 0;
    }
    const CString identity = IdentityText(reader);
    const CString question =
        g_langChinese ? "是否将当前固件更新到" + identity + "版本?" : "Firmware Update to" + identity + "?";
    return CoreMessageBox(question, MB_YESNO) == IDYES ? 1 : 0;
}
