/*
 * Finds a status text by its number and language in a fixed table.
 */
#include "link/FirmwareStatusText.h"

#include <array>
#include <cstddef>

namespace {

struct TextPair {
    const char* chinese;
    const char* english;  // nullptr: shown to Chinese users only
};

// The position is the number, so the rows must stay in the order of the FirmwareStatusText enum.
// Row 0, FW_TEXT_NONE, has no text in either language.
constexpr std::array<TextPair, 7> kTexts = {{
    {nullptr, nullptr},
    {"固件开始更新", nullptr},
    {"数据传输", "Programming......"},
    {"更新完成!", "Update successfully!"},
    {"数据传输", nullptr},
    {"DSP更新开始", "Programming......"},
    {"DSP更新完成!", "DSP end of the update!"},
}};

}  // namespace

const char* FirmwareStatusTextOf(int text, int chinese)
{
    // Valid numbers are 0 to 6.
    if (text < 0 || text >= static_cast<int>(kTexts.size()))
        return nullptr;
    const TextPair& pair = kTexts[static_cast<size_t>(text)];
    return chinese ? pair.chinese : pair.english;
}
