#pragma once
// Starts each link test from the program-start state of the images, the
// system records and the link's globals, with posted messages recorded, and
// helpers to hand reply frames to the parser.

#include <gtest/gtest.h>

#include <vector>

#include "link/KTVCommand.h"
#include "link/ReplyState.h"
#include "link/TransportState.h"
#include "model/FrameBuilders.h"
#include "model/LinkState.h"
#include "model/SharedStrings.h"
#include "tests/model/ImageFixture.h"
#include "tests/support/PostedMessages.h"

inline void ResetLinkGlobals()
{
    ClearParameterImages();
    for (auto& slot : g_levelReadings) slot = 0;
    for (int i = 0; i < kDeviceIdCount; ++i) g_deviceScanIds[static_cast<size_t>(i)] = static_cast<WORD>(i + 1);
    g_lockPassword = "";
    g_deviceLocked = 0;
    g_firmwareRequired = 0;
    g_firmwareDone = 0;
    g_mcuImageLoaded = 0;
    g_linkMode = LINK_USB;
    g_wifiTimeouts = 0;
    g_serialRecord = nullptr;
    ResetLinkFlags();
}

// Everything a reply can write, to see that a refused one wrote nothing.
struct ReplyTargets {
    std::vector<BYTE> bytes;
    std::vector<int> levels;
    std::vector<WORD> scanIds;
    CString lockPassword;
    int deviceLocked = 0;
    friend bool operator==(const ReplyTargets&, const ReplyTargets&) = default;
};

inline ReplyTargets CaptureReplyTargets()
{
    ReplyTargets t;
    auto add = [&t](const void* start, size_t count) {
        const auto* b = static_cast<const BYTE*>(start);
        t.bytes.insert(t.bytes.end(), b, b + count);
    };
    add(&g_liveImage, sizeof(g_liveImage));
    add(g_presetImages.data(), sizeof(g_presetImages));
    add(g_effectGroups.data(), sizeof(g_effectGroups));
    add(g_infoText.data(), g_infoText.size());
    add(g_deviceLock.data(), g_deviceLock.size());
    add(&g_backlight, 1);
    add(g_systemSettings.data(), g_systemSettings.size());
    add(&g_xoverCap, sizeof(g_xoverCap));
    add(g_firmwareIdentity.data(), g_firmwareIdentity.size());
    add(&g_positionDelays, sizeof(g_positionDelays));
    for (const auto& slot : g_levelReadings) t.levels.push_back(slot);
    for (const auto& id : g_deviceScanIds) t.scanIds.push_back(id);
    t.lockPassword = g_lockPassword;
    t.deviceLocked = g_deviceLocked;
    return t;
}

// A reply frame from the device.
inline std::vector<BYTE> Reply(BYTE operation, BYTE preset, BYTE blockType, BYTE channel, BYTE item,
                               const std::vector<BYTE>& payload = {})
{
    return EncodeFrame({operation, 1, preset, blockType, channel, item, 0}, payload);
}

inline std::vector<BYTE> Ack() { return Reply(REPLY_ACK, 0, BLOCK_OUTPUT, 0, 0); }

// Bytes with a recognisable pattern.
inline std::vector<BYTE> Pattern(size_t count, BYTE seed = 3)
{
    std::vector<BYTE> bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<BYTE>(seed + 7 * i);
    return bytes;
}

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLinkGlobals();
        command.SetOwner(kOwner);
    }
    void TearDown() override { ResetLinkGlobals(); }

    // Back to the start state, for the next case of a table.
    void Restart()
    {
        ResetLinkGlobals();
        command.ClearQueue();
        posted.Clear();
    }

    // A record for the next reply to answer.
    CSendData* Queue(std::unique_ptr<CSendData> record = BuildItemFrame(BLOCK_POLL, 0, 0))
    {
        command.AddRecord(std::move(record));
        return command.GetHead();
    }

    // The bytes in reports read with bytesPerReport data bytes each (a full
    // report has 64); what the last ParseHidReport returned.
    int DeliverInReports(const std::vector<BYTE>& bytes, size_t bytesPerReport = kHidReportData)
    {
        int result = 0;
        for (size_t at = 0; at < bytes.size(); at += bytesPerReport) {
            HidReport report{};
            const size_t count = std::min(bytesPerReport, bytes.size() - at);
            std::copy_n(bytes.begin() + static_cast<long>(at), count, report.begin() + 1);
            result = command.ParseHidReport(report, static_cast<int>(std::min(bytesPerReport, size_t{kHidReportData})) + 1);
        }
        return result;
    }

    std::vector<PostedMessage> Posted() const { return posted.Messages(); }

    // A reply was taken: the destination (all zero before) holds what is
    // expected, nothing else changed, the head record is gone and the one
    // message (0: none) was posted to the owner.
    void ExpectLanded(const char* what, std::span<BYTE> destination, const std::vector<BYTE>& expected,
                      const ReplyTargets& before, UINT message, WPARAM wParam)
    {
        EXPECT_EQ(std::vector<BYTE>(destination.begin(), destination.end()), expected) << what;
        std::fill(destination.begin(), destination.end(), 0);
        EXPECT_EQ(CaptureReplyTargets(), before) << what << ": nothing else changes";
        EXPECT_EQ(command.GetCount(), 0) << what;
        const std::vector<PostedMessage> messages = Posted();
        if (message)
            EXPECT_EQ(messages, (std::vector<PostedMessage>{{kOwner, message, wParam, 0}})) << what;
        else
            EXPECT_TRUE(messages.empty()) << what;
    }

    static inline const HWND kOwner = HandleFromNumber(7);
    CKTVCommand command;
    PostedMessageRecorder posted;
};
