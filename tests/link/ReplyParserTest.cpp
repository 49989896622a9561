/*
 * Sends byte streams through the command's reply parser and checks their effect on three things:
 * the queue of waiting records, the globals that replies write to, and the messages posted to the
 * owner window. A reply is acted on while a record is queued, so a test queues one before it
 * delivers an answer. DeliverInReports gives 1 when a frame was acted on and 0 when it was ignored
 * or refused. Looped cases call Restart first, so that none leans on the state left by the one
 * before.
 */
#include <gtest/gtest.h>

#include "link/LinkMessages.h"
#include "model/SystemItems.h"
#include "tests/link/LinkFixture.h"

namespace {

using ReplyParser = LinkTest;

// A good reply that leaves a mark: the backlight byte.
std::vector<BYTE> BacklightReply(BYTE value) { return Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_OPTION, 0, {value}); }

}  // namespace

TEST_F(ReplyParser, FindsTheFrameAfterNoiseAndPartialSyncs)
{
    Queue();
    // Two sync bytes broken off by 0x01, then a single one broken off by 0x00. Both runs must be
    // forgotten, so that the frame's own three sync bytes are counted from zero.
    std::vector<BYTE> bytes = {0x00, 0x5E, 0x5E, 0x01, 0x5E, 0x00, 0x00};
    const std::vector<BYTE> frame = BacklightReply(0x21);
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    EXPECT_EQ(DeliverInReports(bytes), 1);
    EXPECT_EQ(g_backlight, 0x21);
    EXPECT_EQ(g_syncSeen, 0);  // cleared with the answered record
    EXPECT_EQ(command.GetCount(), 0);
}

TEST_F(ReplyParser, ThreeSyncBytesStartAFrameWhateverTheFourth)
{
    Queue();
    std::vector<BYTE> frame = BacklightReply(0x22);
    frame[3] = 0x00;  // the fourth byte is kept but not checked
    EXPECT_EQ(DeliverInReports(frame), 1);
    EXPECT_EQ(g_backlight, 0x22);
}

TEST_F(ReplyParser, GathersAFrameAcrossReportsOfAnySize)
{
    std::vector<BYTE> payload = Pattern(sizeof(OutputBlock));
    // Zeros inside a frame are data, not padding. With 7 bytes per report the run of 70 is sure to
    // fill whole reports; if the parser skipped them as it does between replies, the block would
    // come out short.
    std::fill_n(payload.begin() + 100, 70, 0);  // a whole report of zero frame bytes
    const std::vector<BYTE> frame = Reply(REPLY_DATA, 0, BLOCK_OUTPUT, 2, PRESET_MEMORY_MARK, payload);
    // The sizes cut header, payload and trailer at different places, so the parse position has to
    // survive from one report to the next.
    for (size_t perReport : {1, 7, 63, 64}) {
        Restart();
        Queue();
        EXPECT_EQ(DeliverInReports(frame, perReport), 1) << perReport;
        EXPECT_EQ(Slice(&g_liveImage.outputs[2], sizeof(OutputBlock)), payload) << perReport;
        EXPECT_EQ(command.GetCount(), 0);
    }
}

TEST_F(ReplyParser, ZeroReportsBeforeAndBetweenRepliesAreSkipped)
{
    // Two records wait, one for each good reply. A final count of 0 with the value 2 stored shows
    // that the zero reports used up neither.
    Queue();
    Queue();
    const std::vector<BYTE> zeros(3 * kHidReportData, 0);
    EXPECT_EQ(DeliverInReports(zeros), 0);
    EXPECT_EQ(DeliverInReports(BacklightReply(1)), 1);
    EXPECT_EQ(DeliverInReports(zeros), 0);
    EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_OPTION, 0, {2}), 5), 1);
    EXPECT_EQ(g_backlight, 2);
    EXPECT_EQ(command.GetCount(), 0);
}

TEST_F(ReplyParser, EveryEntryPointTakesTheSameFrame)
{
    const std::vector<BYTE> frame = BacklightReply(0x30);
    Queue();
    // The result stays 0 until the last byte, since nothing may be acted on before the end byte
    // closes the frame.
    for (size_t i = 0; i + 1 < frame.size(); ++i) ASSERT_EQ(command.ParseByte(frame[i]), 0) << i;
    EXPECT_EQ(command.ParseByte(frame.back()), 1);

    Queue();
    std::vector<BYTE> received = frame;
    // Padding to 150 puts zeros behind the frame; the parser must take the frame and pass over the
    // rest of the buffer.
    received.resize(150);
    EXPECT_EQ(command.ParseSocketBytes(received), 1);
    EXPECT_EQ(received, std::vector<BYTE>(150, 0));  // moved out of the receive buffer

    Queue();
    HidReport report{};
    std::copy(frame.begin(), frame.end(), report.begin() + 1);
    report[0] = 0x5E;  // the report id is never parsed
    // A size of 1 covers just the report id, so no frame byte is looked at and the exchange goes
    // on. A size of 0, tried further down, ends it even with the queue empty.
    EXPECT_EQ(command.ParseHidReport(report, 1), 0);
    std::copy(frame.begin(), frame.end(), report.begin() + 1);
    EXPECT_EQ(command.ParseHidReport(report, kHidReportSize), 1);
    EXPECT_TRUE(std::all_of(report.begin() + 1, report.end(), [](BYTE b) { return b == 0; }));
    EXPECT_EQ(command.ParseHidReport(report, 0), 1);  // nothing read: the exchange is over
    EXPECT_EQ(command.GetCount(), 0);
}

TEST_F(ReplyParser, AcknowledgementRemovesTheHeadAndResendRewindsIt)
{
    CSendData* first = Queue(BuildBlockFrame(0, BLOCK_OUTPUT, 0, 1, 1));
    Queue();
    HidReport report;
    // Takes every report, which moves the record's position to the end; the 0 checked below can
    // then come just from the resend request.
    while (first->NextReport(report)) {
    }
    // A resend request counts as a reply but keeps the record at the head, ready to be written
    // from its start. The acknowledgement after it is what removes the record.
    EXPECT_EQ(DeliverInReports(Reply(REPLY_RESEND, 0, BLOCK_OUTPUT, 0, 0)), 1);
    ASSERT_EQ(command.GetHead(), first);
    EXPECT_EQ(first->GetPosition(), 0);
    EXPECT_EQ(DeliverInReports(Ack()), 1);
    EXPECT_EQ(command.GetCount(), 1);
    EXPECT_NE(command.GetHead(), first);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(ReplyParser, AnEmptyDataReplyAsksForFirmwareAndKeepsTheHead)
{
    // An answered record with a progress position would post progress. The single firmware message
    // expected below therefore shows that the empty reply did not count as an answer to this
    // record.
    CSendData* head = Queue();
    head->SetProgressPos(4);
    head->SetDoneNotify(1);
    EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_FIRMWARE_ID, 0)), 1);
    EXPECT_EQ(g_firmwareRequired, 1);
    EXPECT_EQ(command.GetHead(), head);
    EXPECT_EQ(Posted(), (std::vector<PostedMessage>{{kOwner, WM_LINK_FIRMWARE_REQUIRED, 0, 0}}));
}

TEST_F(ReplyParser, LateRepliesWithNothingQueuedAreIgnored)
{
    // The targets are compared as a whole, because the late data replies would otherwise change
    // them. The reject flag stays 0 as well: late is not the same as malformed.
    const ReplyTargets before = CaptureReplyTargets();
    for (const std::vector<BYTE>& late :
         {Ack(), BacklightReply(5), Reply(REPLY_RESEND, 0, BLOCK_OUTPUT, 0, 0),
          Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_LEVELS, 0, Pattern(14))}) {
        EXPECT_EQ(DeliverInReports(late), 0);
    }
    EXPECT_EQ(CaptureReplyTargets(), before);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(g_frameRejected, 0);
    Queue();
    EXPECT_EQ(DeliverInReports(BacklightReply(6)), 1);
}

TEST_F(ReplyParser, MalformedRepliesChangeNothingAndTheNextGoodOneIsTaken)
{
    // Changes a byte after the frame was sealed, so the checksum or the end byte no longer fits.
    auto damaged = [](std::vector<BYTE> frame, size_t index, BYTE value) {
        frame[index] = value;
        return frame;
    };
    // Puts a false length into bytes 12 and 13, low byte first, and seals the frame again, so that
    // the length is what gets refused and not the checksum. The payload is still 40 bytes long.
    auto declaring = [](WORD length) {
        std::vector<BYTE> frame = Reply(REPLY_DATA, 0, BLOCK_OUTPUT, 0, 0x77, Pattern(40));
        frame[12] = LOBYTE(length);
        frame[13] = HIBYTE(length);
        SealFrame(frame.data(), static_cast<int>(frame.size()));
        return frame;
    };
    // Builds an intact frame, so these cases are refused for their address or payload length and
    // not for damage.
    auto data = [](BYTE preset, BYTE type, BYTE channel, BYTE item, size_t length) {
        return Reply(REPLY_DATA, preset, type, channel, item, Pattern(length));
    };
    const std::vector<BYTE> good = BacklightReply(0x44);
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    // Many cases lie one step past a limit: 297 bytes for an output block of 296, 113 for an input
    // block of 112, output channel 6 where 5 is the last.
    const Case cases[] = {
        {"checksum", damaged(good, good.size() - 2, 0x00)},
        {"end byte", damaged(good, good.size() - 1, 0xAB)},
        {"declared length 0xFFFF", declaring(0xFFFF)},
        {"declared length above an output block", declaring(297)},
        {"output block too long", data(0, BLOCK_OUTPUT, 0, 0x77, 297)},
        {"input block too long", data(0, BLOCK_MUSIC, 2, 0x77, 113)},
        {"effect block too long", data(0, BLOCK_EFFECT, 0, 0x77, 153)},
        {"stored preset 21", data(21, BLOCK_MIC, 0, 0x77, 112)},
        {"stored output of preset 255", data(255, BLOCK_OUTPUT, 5, 0x77, 296)},
        {"effect group 41", data(41, BLOCK_EFFECT, 0, 0x77, 96)},
        {"output channel 6", data(0, BLOCK_OUTPUT, 6, 0, 296)},
        {"microphone channel 1", data(0, BLOCK_MIC, 1, 0, 112)},
        {"music channel 1", data(0, BLOCK_MUSIC, 1, 0x77, 112)},
        {"unknown block type", data(0, 5, 0, 0, 8)},
        {"preset name of preset 21", data(21, BLOCK_SYSTEM, SYS_PRESET_NAME, 0, 15)},
        {"effect name of stored preset 5", data(5, BLOCK_SYSTEM, SYS_EFFECT_NAME, 0, 15)},
        {"short preset name", data(0, BLOCK_SYSTEM, SYS_PRESET_NAME, 0, 14)},
        {"short identity", data(0, BLOCK_SYSTEM, SYS_FIRMWARE_ID, 0, 10)},
        {"short info text", data(0, BLOCK_SYSTEM, SYS_INFO_TEXT, 0, 39)},
        {"short device lock", data(0, BLOCK_SYSTEM, SYS_DEVICE_LOCK, 0, 6)},
        {"short input source", data(0, BLOCK_SYSTEM, SYS_INPUT_SOURCE, 0, 3)},
        {"short crossover cap", data(0, BLOCK_SYSTEM, SYS_XOVER_CAP, 0, 1)},
        {"short crossover cap switch", data(0, BLOCK_SYSTEM, SYS_XOVER_CAP_ON, 0, 1)},
        {"levels beyond twelve slots", data(0, BLOCK_SYSTEM, SYS_LEVELS, 0, 15)},
        {"levels without their trailer", data(0, BLOCK_SYSTEM, SYS_LEVELS, 0, 1)},
        {"position delays beyond 50 bytes", data(0, BLOCK_SYSTEM, SYS_POSITION_DELAYS, 0, 51)},
    };
    for (const Case& c : cases) {
        Restart();
        CSendData* head = Queue();
        head->SetProgressPos(3);
        const ReplyTargets before = CaptureReplyTargets();
        EXPECT_EQ(DeliverInReports(c.bytes), 0) << c.what;
        EXPECT_EQ(g_frameRejected, 1) << c.what;
        EXPECT_EQ(CaptureReplyTargets(), before) << c.what;
        EXPECT_EQ(command.GetHead(), head) << c.what;
        EXPECT_TRUE(Posted().empty()) << c.what;
        // The record left waiting by the bad frame is answered by a good one. This would fail if
        // the parser still waited for the rest of the bad frame, for instance for 0xFFFF declared
        // bytes.
        EXPECT_EQ(DeliverInReports(good), 1) << c.what;
        EXPECT_EQ(g_backlight, 0x44) << c.what;
        EXPECT_EQ(command.GetCount(), 0) << c.what;
    }
}
