/*
 * Checks where the payload of each system-block reply is stored and which message is posted for
 * it. Every test queues a record, delivers a built reply through DeliverInReports() and then
 * compares the global records with the bytes expected. Items that are simply copied or cleaned up
 * share one table of cases; level readings, the device lock and the device scan have their own
 * tests because their result depends on payload length, earlier state or the scan window.
 */
#include <gtest/gtest.h>

#include <string>

#include "link/LinkMessages.h"
#include "model/SystemItems.h"
#include "tests/link/LinkFixture.h"

namespace {

using SystemReplies = LinkTest;

// A literal converted to a string ends at its first zero byte, so the terminators expected below
// are added with Join() instead.
std::vector<BYTE> Text(const std::string& text) { return {text.begin(), text.end()}; }

// `a` is taken by value, so the copy is extended and the caller's vector stays as it was.
std::vector<BYTE> Join(std::vector<BYTE> a, const std::vector<BYTE>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* what;
    BYTE item, preset;
    std::vector<BYTE> payload;
    // A function rather than a ready span, so the destination is looked up when the row is
    // checked. Rows that store nothing return an empty span.
    std::span<BYTE> (*destination)();
    std::vector<BYTE> expected;  // the destination afterwards (it starts all zero)
    UINT message;                // 0: none
    WPARAM wParam;
};

// The rows below show the layout: input sources start at 0, and the limit items tested land at
// their item number minus 26, so 32 goes to 6, 34 to 8 and 49 to 17.
std::span<BYTE> Settings(size_t from, size_t count) { return std::span(g_systemSettings).subspan(from, count); }

const std::vector<BYTE> kName = Text("ABCDEFGHIJKLMNO");
// Of the 15 letters sent, 13 are kept; two spaces and a zero fill the 16 bytes.
const std::vector<BYTE> kKeptName = Join(Text("ABCDEFGHIJKLM  "), {0});

// Preset 0 addresses the live image and other numbers count from one, so preset 7 lands in
// g_presetImages[6]. Stored preset names keep control and high bytes, live effect names turn both
// into spaces, and the info text replaces only the control byte. The effect name literal is split
// after \xE3 because the E and F that follow would be read as further hex digits. Two-byte values
// arrive low byte first: 0x34, 0x12.
const Case kCases[] = {
    {"live preset name", SYS_PRESET_NAME, 0, kName, [] { return std::span<BYTE>(g_liveImage.presetName); }, kKeptName, 0, 0},
    {"stored preset name, bytes as received", SYS_PRESET_NAME, 7, Text("A\x01\xC4\xE3GHIJKLMNOPQ"),
     [] { return std::span<BYTE>(g_presetImages[6].presetName); }, Join(Text("A\x01\xC4\xE3GHIJKLMNO  "), {0}), 0, 0},
    {"live effect name, printable ASCII only", SYS_EFFECT_NAME, 0, Text("A\x01\xC4\xE3" "EFGHIJKLMNO"),
     [] { return std::span<BYTE>(g_liveImage.effectName); }, Join(Text("A   EFGHIJKLM  "), {0}), 0, 0},
    {"effect group name", SYS_EFFECT_NAME, 22, kName, [] { return std::span<BYTE>(g_effectGroups[1].name); }, kKeptName,
     0, 0},
    {"input sources", SYS_INPUT_SOURCE, 0, {1, 2, 3, 4}, [] { return Settings(0, 6); }, {1, 2, 3, 4, 0, 0}, 0, 0},
    {"identity", SYS_FIRMWARE_ID, 0, Text("R5MDSP01V10"), [] { return std::span<BYTE>(g_firmwareIdentity); },
     Join(Join({0, 0}, Text("R5MDSP01V10")), {0}), WM_LINK_FIRMWARE_ID, 0},
    {"info text, control bytes as spaces", SYS_INFO_TEXT, 0, Join(Text("Line\x05\xB0\xA1"), std::vector<BYTE>(33, 'x')),
     [] { return std::span<BYTE>(g_infoText); }, Join(Text("Line \xB0\xA1"), std::vector<BYTE>(33, 'x')), 0, 0},
    {"backlight", SYS_OPTION, 0, {0x5A}, [] { return std::span<BYTE>(&g_backlight, 1); }, {0x5A}, 0, 0},
    {"first limit byte", 32, 0, {7}, [] { return Settings(6, 1); }, {7}, 0, 0},
    {"microphone gain maximum", 34, 0, {88}, [] { return Settings(8, 1); }, {88}, 0, 0},
    {"last limit byte", 49, 0, {9}, [] { return Settings(17, 1); }, {9}, 0, 0},
    {"crossover cap", SYS_XOVER_CAP, 0, {0x34, 0x12},
     [] { return std::span<BYTE>(reinterpret_cast<BYTE*>(&g_xoverCap), 2); }, {0x34, 0x12}, 0, 0},
    {"crossover cap switch", SYS_XOVER_CAP_ON, 0, {9, 1}, [] { return Settings(kSettingXoverCapOn, 1); }, {1},
     WM_LINK_POSITION_DELAYS, 0},
    {"device mode", SYS_DEVICE_MODE, 0, {2}, [] { return std::span<BYTE>(); }, {}, WM_LINK_DEVICE_MODE, 2},
    {"position delays", SYS_POSITION_DELAYS, 0, Pattern(50),
     [] { return std::span<BYTE>(reinterpret_cast<BYTE*>(&g_positionDelays), 50); }, Pattern(50),
     WM_LINK_POSITION_DELAYS, 0},
    {"some position delays", SYS_POSITION_DELAYS, 0, Pattern(10),
     [] { return std::span<BYTE>(reinterpret_cast<BYTE*>(&g_positionDelays), 50); },
     Join(Pattern(10), std::vector<BYTE>(40, 0)), WM_LINK_POSITION_DELAYS, 0},
    {"an item the program does not keep", 99, 0, Pattern(8), [] { return std::span<BYTE>(); }, {}, 0, 0},
};

}  // namespace

TEST_F(SystemReplies, EachItemLandsInItsRecordWithItsMessage)
{
    for (const Case& c : kCases) {
        // The expected bytes assume records that are all zero, so no row may see what the row
        // before it stored.
        Restart();
        Queue();
        // Taken after Restart() and Queue(), so that their own changes are not put down to the
        // reply.
        const ReplyTargets before = CaptureReplyTargets();

        // The result is 1 even for item 99, which is not stored: the reply still counts as a
        // complete answer.
        EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, c.preset, BLOCK_SYSTEM, c.item, 0, c.payload)), 1) << c.what;

        ExpectLanded(c.what, c.destination(), c.expected, before, c.message, c.wParam);
    }
}

TEST_F(SystemReplies, LevelReadingsFillOneSlotPerByteBeforeTheTrailer)
{
    for (size_t length : {14, 5, 2}) {
        Restart();
        Queue();
        const std::vector<BYTE> payload = Pattern(length, 0xF0);
        EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_LEVELS, 0, payload)), 1);
        // The last two payload bytes are the trailer and fill no slot. With 5 bytes, slots 0 to 2
        // take the first three and the rest stay 0; with 2 bytes no slot is filled, yet the
        // message below is still posted.
        for (size_t slot = 0; slot < g_levelReadings.size(); ++slot)
            EXPECT_EQ(g_levelReadings[slot], slot + 2 < length ? payload[slot] : 0) << length << " " << slot;
        EXPECT_EQ(Posted(), (std::vector<PostedMessage>{{kOwner, WM_LINK_LEVELS, 0, 0}}));
    }
}

TEST_F(SystemReplies, DeviceLockKeepsItsFlagAndATrimmedPassword)
{
    Queue();
    // Set to 1 first, so that finding 0 afterwards proves the reply wrote the flag.
    g_deviceLocked = 1;
    EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_DEVICE_LOCK, 0, {0, ' ', '1', 0x05, '3', 0x90, ' '})),
              1);
    // The first byte is the flag and the rest the password, with 0x05 and 0x90 stored as spaces.
    // Only the outer spaces are trimmed from the password, so the one between 1 and 3 stays.
    EXPECT_EQ(Slice(g_deviceLock.data(), 7), (std::vector<BYTE>{0, ' ', '1', ' ', '3', ' ', ' '}));
    EXPECT_EQ(g_deviceLocked, 0);
    EXPECT_EQ(g_lockPassword, "1 3");

    // The first reply has used up its queued record, so the second needs another.
    Queue();
    EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_DEVICE_LOCK, 0, Join({1}, Text("307419")))), 1);
    EXPECT_EQ(g_deviceLocked, 1);
    EXPECT_EQ(g_lockPassword, "307419");
}

TEST_F(SystemReplies, DeviceScanNotesTheIdsItFoundAndTellsTheScanWindowAtTheLast)
{
    const HWND scanWindow = HandleFromNumber(9);
    for (HWND window : {scanWindow, HWND{}}) {
        Restart();
        for (auto& id : g_deviceScanIds) id = 0;
        command.SetScanWindow(window);
        Queue();
        EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_DEVICE_SCAN, 0, {3, 0, 251, 250, 7})), 1);
        // Id n is noted in slot n - 1 as n itself: 3 goes to slot 2, 7 to slot 6 and 250 to slot
        // 249. The ids 0 and 251 leave no mark, and 7 is noted although it follows 250.
        for (int i = 0; i < kDeviceIdCount; ++i) {
            const WORD expected = (i == 2 || i == 6 || i == 249) ? static_cast<WORD>(i + 1) : 0;
            EXPECT_EQ(g_deviceScanIds[static_cast<size_t>(i)], expected) << i;
        }
        const std::vector<PostedMessage> messages = Posted();
        // One reply gives one message however many ids it holds. Without a scan window the ids are
        // still noted but nothing is posted.
        if (window)
            EXPECT_EQ(messages, (std::vector<PostedMessage>{{scanWindow, WM_LINK_DEVICE_SCAN, 0, 0}}));
        else
            EXPECT_TRUE(messages.empty());
    }
}
