// The document's archives. A loader reads the whole file into its own buffers
// first and changes the model only when every check has passed, so that a
// wrong or short file, or one with a delay beyond its range, leaves the
// presets, the records and the delay table as they were.

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "app/RT6600Doc.h"
#include "model/DelayLimits.h"
#include "model/PositionTable.h"
#include "platform/core/CArchive.h"

namespace {

// No signature is longer; a damaged file declaring more is refused before it is read.
constexpr size_t kLongestSignature = 64;

// Reads the signature and the bytes that follow it; false when the signature
// differs (letter case counts) or the file ends before the last byte.
template <class... Parts>
bool ReadArchive(CArchive& ar, const char* signature, Parts&... parts)
{
    if (!ar.IsLoading())
        return false;
    try {
        if (ar.ReadCountedBytes(kLongestSignature) != signature)
            return false;
        (ar.ReadExactly(&parts, static_cast<UINT>(sizeof parts)), ...);
        return true;
    } catch (const CException&) {
        return false;
    }
}

}  // namespace

int CRT6600Doc::SerializeAllPresets(CArchive& ar)
{
    auto presets = std::make_unique<std::array<DeviceImage, kStoredPresetCount>>();
    auto live = std::make_unique<DeviceImage>();
    if (!ReadArchive(ar, g_sigAllPresets, *presets, *live) || !DelaysInRange(*live) ||
        !std::ranges::all_of(*presets, [](const DeviceImage& image) { return DelaysInRange(image); }))
        return 0;
    g_presetImages = *presets;
    g_liveImage = *live;
    m_data->UnpackAll(g_liveImage, -1);
    return 1;
}

int CRT6600Doc::SerializePreset(CArchive& ar)
{
    auto live = std::make_unique<DeviceImage>();
    if (!ReadArchive(ar, g_sigPreset, *live) || !DelaysInRange(*live))
        return 0;
    g_liveImage = *live;
    // The program-send command tags a preset in the first output's name
    // item; a loaded preset carries no tag.
    std::fill(std::begin(g_liveImage.outputs[0].name), std::end(g_liveImage.outputs[0].name), BYTE{0});
    m_data->UnpackAll(g_liveImage, -1);
    return 1;
}

int CRT6600Doc::SerializeModeFile(CArchive& ar)
{
    if (ar.IsStoring()) {
        const auto [position, row] = WithPositionTable([](PositionDelays& table) {
            const BYTE selected = table.listenPosition;
            return std::pair{selected, selected < kListenPositionCount ? table.memories[selected] : DelayMemory{}};
        });
        if (position >= kListenPositionCount)
            return 0;
        ar << CString(g_sigModeFile) << position;
        ar.Write(&row, sizeof row);
        return 1;
    }
    BYTE position = 0;
    DelayMemory row{};
    if (!ReadArchive(ar, g_sigModeFile, position, row) || position >= kListenPositionCount || !DelaysInRange(row))
        return 0;
    WithPositionTable([&](PositionDelays& table) {
        table.modeFilePosition = position;
        table.memories[position] = row;
    });
    return 1;
}
