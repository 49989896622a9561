// Feeds arbitrary device input to the reply parser. The first byte chooses
// the road: HID reports of any read length, stream chunks, single bytes, or
// frames sealed around fuzzed headers and payloads (so that the dispatch is
// reached, with lengths that may lie). Records are kept queued so that the
// replies have something to answer. The address checker guards the images and
// the parser's buffer from outside; inside an image, every answered frame must
// have changed bytes of one block only (a reply that spills into the next
// block is caught there). The run also stops when a reply writes what no
// reply may write, or when the link posts a message it never posts.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "link/KTVCommand.h"
#include "link/LinkMessages.h"
#include "link/ReplyState.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/FrameBuilders.h"
#include "platform/core/MessagePost.h"

namespace {

const HWND kOwner = HandleFromNumber(7);
const HWND kScanWindow = HandleFromNumber(9);

class Input {
public:
    explicit Input(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    bool Empty() const { return m_at >= m_bytes.size(); }
    BYTE Byte() { return Empty() ? 0 : m_bytes[m_at++]; }
    std::span<const uint8_t> Take(size_t count)
    {
        count = std::min(count, m_bytes.size() - m_at);
        const auto taken = m_bytes.subspan(m_at, count);
        m_at += count;
        return taken;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The images side by side, with the start of every block (names count as blocks).
class ImageShadow {
public:
    ImageShadow()
    {
        for (size_t image = 0; image <= kStoredPresetCount; ++image) {
            const size_t base = image * sizeof(DeviceImage);
            for (size_t start : {offsetof(DeviceImage, presetName), offsetof(DeviceImage, effectName),
                                 offsetof(DeviceImage, effect), offsetof(DeviceImage, mic), offsetof(DeviceImage, music)})
                m_blockStarts.push_back(base + start);
            for (size_t output = 0; output < kOutputCount; ++output)
                m_blockStarts.push_back(base + offsetof(DeviceImage, outputs) + output * sizeof(OutputBlock));
        }
        for (size_t group = 0; group < kEffectGroupCount; ++group) {
            const size_t base = kGroupsAt + group * sizeof(EffectGroupRecord);
            m_blockStarts.push_back(base + offsetof(EffectGroupRecord, name));
            m_blockStarts.push_back(base + offsetof(EffectGroupRecord, effect));
        }
        m_blockStarts.push_back(kSize);
    }

    void Take() { Capture(m_bytes); }

    // What changed since the last look lies inside one block.
    void CheckOneBlockChanged()
    {
        std::vector<BYTE> now;
        Capture(now);
        int changedBlocks = 0;
        for (size_t b = 0; b + 1 < m_blockStarts.size(); ++b) {
            const size_t start = m_blockStarts[b];
            if (std::memcmp(now.data() + start, m_bytes.data() + start, m_blockStarts[b + 1] - start) != 0)
                ++changedBlocks;
        }
        Require(changedBlocks <= 1);
        m_bytes = std::move(now);
    }

private:
    static constexpr size_t kGroupsAt = (kStoredPresetCount + 1) * sizeof(DeviceImage);
    static constexpr size_t kSize = kGroupsAt + kEffectGroupCount * sizeof(EffectGroupRecord);

    static void Capture(std::vector<BYTE>& bytes)
    {
        bytes.resize(kSize);
        std::memcpy(bytes.data(), &g_liveImage, sizeof(DeviceImage));
        std::memcpy(bytes.data() + sizeof(DeviceImage), g_presetImages.data(), sizeof(g_presetImages));
        std::memcpy(bytes.data() + kGroupsAt, g_effectGroups.data(), sizeof(g_effectGroups));
    }

    std::vector<BYTE> m_bytes;
    std::vector<size_t> m_blockStarts;
};

ImageShadow g_shadow;

// After a parse: a frame that was answered changed at most one block.
void Parsed(int result)
{
    if (result)
        g_shadow.CheckOneBlockChanged();
}

bool IsLinkMessage(HWND target, UINT message)
{
    if (message == WM_LINK_DEVICE_SCAN)
        return target == kScanWindow;
    switch (message) {
    case WM_LINK_PRESET_RECEIVED:
    case WM_LINK_ALL_PRESETS_RECEIVED:
    case WM_LINK_POSITION_DELAYS:
    case WM_LINK_LEVELS:
    case WM_LINK_EFFECT_GROUP_RECEIVED:
    case WM_LINK_EFFECT_GROUPS_DONE:
    case WM_LINK_DEVICE_MODE:
    case WM_LINK_TRANSFER_DONE:
    case WM_LINK_FIRMWARE_DONE:
    case WM_LINK_TRANSFER_PROGRESS:
    case WM_LINK_FIRMWARE_REQUIRED:
    case WM_LINK_FIRMWARE_ID:
    case WM_LINK_FIRMWARE_PROGRESS:
        return target == kOwner;
    default:
        return false;
    }
}

// Keeps two records waiting, with the progress settings the input picks.
void KeepQueued(CKTVCommand& command, Input& input)
{
    while (command.GetCount() < 2) {
        auto record = BuildItemFrame(BLOCK_POLL, 0, 0);
        const BYTE flags = input.Byte();
        record->SetProgressPos(flags & 0x0F);
        record->SetDoneNotify(flags >> 4 & 1);
        record->SetBatchEndNotify(flags >> 5 & 1);
        record->SetNotifyNow(flags >> 6 & 1);
        record->SetFirmwareStage((flags >> 7) ? 54 + input.Byte() % 8 : 0);
        command.AddRecord(std::move(record));
    }
}

void FeedReports(CKTVCommand& command, Input& input)
{
    while (!input.Empty()) {
        KeepQueued(command, input);
        HidReport report{};
        const int count = input.Byte() % (kHidReportSize + 1);
        const auto data = input.Take(kHidReportData);
        std::copy(data.begin(), data.end(), report.begin() + 1);
        Parsed(command.ParseHidReport(report, count));
    }
}

void FeedStream(CKTVCommand& command, Input& input)
{
    while (!input.Empty()) {
        KeepQueued(command, input);
        const auto chunk = input.Take(input.Byte());
        std::vector<BYTE> received(chunk.begin(), chunk.end());
        Parsed(command.ParseSocketBytes(received));
    }
}

void FeedBytes(CKTVCommand& command, Input& input)
{
    while (!input.Empty()) {
        KeepQueued(command, input);
        Parsed(command.ParseByte(input.Byte()));
    }
}

// Frames with good sync, checksum and end byte around fuzzed contents.
void FeedSealedFrames(CKTVCommand& command, Input& input)
{
    constexpr BYTE kOperations[] = {REPLY_ACK, REPLY_RESEND, REPLY_DATA, REPLY_DATA, REPLY_DATA, 0x00};
    while (!input.Empty()) {
        KeepQueued(command, input);
        FrameHeader header;
        header.operation = kOperations[input.Byte() % std::size(kOperations)];
        header.preset = input.Byte();
        header.blockType = input.Byte();
        header.channel = input.Byte();
        header.item = input.Byte();
        const BYTE lie = input.Byte();
        const size_t length = (input.Byte() | input.Byte() << 8) % 400;
        const auto payload = input.Take(length);
        std::vector<BYTE> frame = EncodeFrame(header, payload);
        if (lie & 1) {  // a declared length other than the payload's
            frame[12] = input.Byte();
            frame[13] = (lie & 2) ? input.Byte() : 0;
            SealFrame(frame.data(), static_cast<int>(frame.size()));
        }
        for (size_t at = 0; at < frame.size(); at += kHidReportData) {
            HidReport report{};
            const size_t count = std::min<size_t>(kHidReportData, frame.size() - at);
            std::copy_n(frame.begin() + static_cast<long>(at), count, report.begin() + 1);
            Parsed(command.ParseHidReport(report, kHidReportSize));
        }
    }
}

void ResetState()
{
    g_liveImage = DeviceImage{};
    g_presetImages = {};
    g_effectGroups = {};
    g_firmwareIdentity = {};
    g_positionDelays = PositionDelays{};
    for (int i = 0; i < kDeviceIdCount; ++i) g_deviceScanIds[static_cast<size_t>(i)] = static_cast<WORD>(i + 1);
    g_shadow.Take();
}

// What no reply may write: bytes of two blocks at once (also where refused
// frames wrote before an answered one, or at the end), identity bytes outside the reported identity, scan
// entries with another id than their own, level readings beyond a byte.
void CheckState()
{
    g_shadow.CheckOneBlockChanged();
    Require(g_firmwareIdentity[0] == 0 && g_firmwareIdentity[1] == 0 && g_firmwareIdentity[13] == 0);
    for (int i = 0; i < kDeviceIdCount; ++i) Require(g_deviceScanIds[static_cast<size_t>(i)] == i + 1);
    for (const auto& level : g_levelReadings) Require(level >= 0 && level <= 0xFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool posterInstalled = [] {
        SetMessagePoster([](HWND target, UINT message, WPARAM, LPARAM) {
            Require(IsLinkMessage(target, message));
            return true;
        });
        return true;
    }();
    (void)posterInstalled;

    ResetState();
    Input input({data, size});
    auto command = std::make_unique<CKTVCommand>();  // on the heap, inside the checker's guards
    command->SetOwner(kOwner);
    command->SetScanWindow(kScanWindow);
    switch (input.Byte() % 4) {
    case 0:
        FeedReports(*command, input);
        break;
    case 1:
        FeedStream(*command, input);
        break;
    case 2:
        FeedBytes(*command, input);
        break;
    default:
        FeedSealedFrames(*command, input);
        break;
    }
    CheckState();
    return 0;
}
