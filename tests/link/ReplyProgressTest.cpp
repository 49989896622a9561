/*
 * Checks what the view is told when a reply answers a record: the progress position, the end of a
 * batch or transfer, and the firmware stages with their texts. The record itself carries these
 * marks. Sent fills them in and plays the writing of the frame, a reply is parsed, and the posted
 * messages are compared in order. The status texts are looked up directly at the end.
 */
#include <gtest/gtest.h>

#include "link/FirmwareStages.h"
#include "link/FirmwareStatusText.h"
#include "link/LinkMessages.h"
#include "model/SystemItems.h"
#include "tests/link/LinkFixture.h"

namespace {

using ReplyProgress = LinkTest;
using Messages = std::vector<PostedMessage>;

// Expected messages name this window, so it has to equal the owner that the fixture's command
// posts to. The firmware test sets it on a command of its own.
const HWND kView = HandleFromNumber(7);

// The cases fill this by position, so the field order matters: {5, 0, 1} is progress position 5,
// no done mark and a batch end mark.
struct Record {
    int progressPos = 0;
    int doneNotify = 0;
    int batchEndNotify = 0;
    int notifyNow = 0;
    bool wholeFrameTaken = true;
};

// Taking all reports moves the record's position to the end of its frame, as if it had been
// written. Without that the position stays at the start, which over USB holds back the end
// messages. The record stays in the queue.
CSendData* Sent(CSendData* record, const Record& r)
{
    record->SetProgressPos(r.progressPos);
    record->SetDoneNotify(r.doneNotify);
    record->SetBatchEndNotify(r.batchEndNotify);
    record->SetNotifyNow(r.notifyNow);
    HidReport report;
    if (r.wholeFrameTaken)
        while (record->NextReport(report)) {
        }
    return record;
}

Messages ProgressTo(WPARAM position) { return {{kView, WM_LINK_TRANSFER_PROGRESS, position, 0}}; }

Messages Then(Messages a, const Messages& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The last field tells the two ends apart: 0 for a transfer, 1 for a batch.
const PostedMessage kTransferDone{kView, WM_LINK_TRANSFER_DONE, 0, 0};
const PostedMessage kBatchDone{kView, WM_LINK_TRANSFER_DONE, 0, 1};

}  // namespace

TEST_F(ReplyProgress, AnsweredRecordsMoveTheBarAndEndTheirTransfer)
{
    struct Case {
        const char* what;
        Record record;
        LinkMode mode;
        Messages expected;
    };
    // The order is progress, batch end, transfer end. A progress position of 0 silences all three,
    // even with both end marks set. A notify-now record posts the transfer end alone, without
    // progress or batch end.
    const Case cases[] = {
        {"a batch member", {5}, LINK_USB, ProgressTo(5)},
        {"the last of a batch", {5, 0, 1}, LINK_USB, Then(ProgressTo(5), {kBatchDone})},
        {"the last of a transfer", {5, 1}, LINK_USB, Then(ProgressTo(5), {kTransferDone})},
        {"both ends", {5, 1, 1}, LINK_USB, Then(ProgressTo(5), {kBatchDone, kTransferDone})},
        {"no progress position", {0, 1, 1}, LINK_USB, {}},
        {"a notify-now record", {5, 1, 1, 1}, LINK_USB, {kTransferDone}},
        {"a frame not wholly written", {5, 1, 1, 0, false}, LINK_USB, ProgressTo(5)},
        {"over the other links the position does not count", {5, 1, 0, 0, false}, LINK_WIFI,
         Then(ProgressTo(5), {kTransferDone})},
    };
    for (const Case& c : cases) {
        // A data reply and a bare acknowledgement must report the same.
        for (bool data : {false, true}) {
            Restart();
            g_linkMode = c.mode;
            Sent(Queue(), c.record);
            const std::vector<BYTE> reply = data ? Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_OPTION, 0, {1}) : Ack();
            EXPECT_EQ(DeliverInReports(reply), 1) << c.what;
            EXPECT_EQ(Posted(), c.expected) << c.what << (data ? " (data)" : " (ack)");
        }
    }
}

TEST_F(ReplyProgress, ProgressIsPostedBeforeWhatTheReplyBrings)
{
    // Messages about the record come first and the notice about the received preset last, so the
    // view sees the transfer end before it hears of the new data.
    Sent(Queue(BuildBlockReadFrame(0, BLOCK_OUTPUT, 5, 1)), {7, 1});
    EXPECT_EQ(DeliverInReports(Reply(REPLY_DATA, 0, BLOCK_OUTPUT, 5, PRESET_MEMORY_MARK, Pattern(296))), 1);
    EXPECT_EQ(Posted(), Then(ProgressTo(7), {kTransferDone, {kView, WM_LINK_PRESET_RECEIVED, 0, 0}}));
}

TEST_F(ReplyProgress, RepliesThatAnswerNothingReportNothing)
{
    const std::vector<BYTE> nonAnswers[] = {
        Reply(REPLY_RESEND, 0, BLOCK_OUTPUT, 0, 0),
        Reply(0x50, 0, BLOCK_OUTPUT, 0, 0),  // an operation no reply has
        Reply(REPLY_DATA, 0, BLOCK_SYSTEM, SYS_OPTION, 0),  // empty: firmware required
        Reply(REPLY_DATA, 0, BLOCK_OUTPUT, 9, 0, Pattern(8)),  // refused
    };
    // A record at FW_END is tried too, since a true answer to it would finish the update. The
    // result of the delivery is left unchecked because it differs: a resend request gives 1, a
    // refused block 0.
    for (const std::vector<BYTE>& reply : nonAnswers) {
        for (int stage : {0, FW_END}) {
            Restart();
            CSendData* head = Sent(Queue(), {4, 1, 1, 0});
            head->SetFirmwareStage(stage);
            DeliverInReports(reply);
            // Looks for forbidden kinds rather than an empty list, because the empty data reply
            // does post that firmware is required.
            for (const PostedMessage& m : Posted()) {
                EXPECT_NE(m.message, WM_LINK_TRANSFER_PROGRESS);
                EXPECT_NE(m.message, WM_LINK_TRANSFER_DONE);
                EXPECT_NE(m.message, WM_LINK_FIRMWARE_PROGRESS);
                EXPECT_NE(m.message, WM_LINK_FIRMWARE_DONE);
            }
            EXPECT_EQ(g_firmwareDone, 0);
        }
    }
}

TEST_F(ReplyProgress, FirmwarePacketsStepTheBarWithTheirStageTexts)
{
    auto step = [](int stage, int text) { return PostedMessage{kView, WM_LINK_FIRMWARE_PROGRESS, WPARAM(stage), text}; };
    const PostedMessage done{kView, WM_LINK_FIRMWARE_DONE, 0, FW_END};
    struct Case {
        const char* what;
        std::vector<int> stages;
        int mcuImage;
        Messages expected;
    };
    // The DSP data text comes with every DSP packet, the MCU data text just with the first of its
    // phase; FW_ENTER starts the phase over, so the text appears again. The done message follows
    // the step that ends the update and carries FW_END, even when FW_DSP_END was that step.
    const Case cases[] = {
        {"DSP and MCU",
         {FW_ENTER, FW_DSP_ERASE, FW_DSP_DATA, FW_DSP_DATA, FW_DSP_END, FW_MCU_START, FW_MCU_DATA, FW_MCU_DATA, FW_END},
         1,
         {step(FW_ENTER, FW_TEXT_ENTER), step(FW_DSP_ERASE, FW_TEXT_ERASE), step(FW_DSP_DATA, FW_TEXT_DSP_DATA),
          step(FW_DSP_DATA, FW_TEXT_DSP_DATA), step(FW_DSP_END, FW_TEXT_DSP_DONE), step(FW_MCU_START, FW_TEXT_NONE),
          step(FW_MCU_DATA, FW_TEXT_MCU_DATA), step(FW_MCU_DATA, FW_TEXT_NONE), step(FW_END, FW_TEXT_UPDATED), done}},
        {"the end of the DSP part ends an update without MCU image", {FW_DSP_END}, 0,
         {step(FW_DSP_END, FW_TEXT_DSP_DONE), done}},
        {"the MCU data text once per phase", {FW_MCU_DATA, FW_MCU_DATA, FW_ENTER, FW_MCU_DATA}, 1,
         {step(FW_MCU_DATA, FW_TEXT_MCU_DATA), step(FW_MCU_DATA, FW_TEXT_NONE), step(FW_ENTER, FW_TEXT_ENTER),
          step(FW_MCU_DATA, FW_TEXT_MCU_DATA)}},
        {"an unknown stage only steps", {0x33}, 1, {step(0x33, FW_TEXT_NONE)}},
    };
    for (const Case& c : cases) {
        Restart();
        // A command kept from the case before could still be in its data phase, and the first
        // FW_MCU_DATA would then come without its text.
        CKTVCommand fresh;  // the data phase starts off
        fresh.SetOwner(kView);
        g_mcuImageLoaded = c.mcuImage;
        // Each record is acknowledged before the next is queued, so the reply meets exactly the
        // stage under test.
        for (int stage : c.stages) {
            auto record = BuildItemFrame(BLOCK_POLL, 0, 0);
            record->SetFirmwareStage(stage);
            record->SetProgressPos(1);
            fresh.AddRecord(std::move(record));
            std::vector<BYTE> ack = Ack();
            ASSERT_EQ(fresh.ParseSocketBytes(ack), 1) << c.what;
        }
        EXPECT_EQ(Posted(), c.expected) << c.what;
        // The flag follows the FW_END stage itself: an update that ends at FW_DSP_END posts the
        // done message but leaves the flag at 0.
        EXPECT_EQ(g_firmwareDone, c.stages.back() == FW_END ? 1 : 0) << c.what;
    }
}

TEST_F(ReplyProgress, TheHandshakeAnswerMovesNothing)
{
    CSendData* head = Sent(Queue(), {});
    head->SetFirmwareStage(FW_HANDSHAKE);
    // The acknowledgement is accepted, yet it posts neither progress nor a firmware step.
    EXPECT_EQ(DeliverInReports(Ack()), 1);
    EXPECT_TRUE(Posted().empty());
}

TEST(FirmwareStatusText, EachTextInItsLanguages)
{
    struct Case {
        int text;
        const char* chinese;
        const char* english;
    };
    // A null means that there is no text in that language: FW_TEXT_ERASE has a Chinese one but no
    // English one. Numbers outside the table, such as 99 and -1, give null in both.
    const Case cases[] = {
        {FW_TEXT_NONE, nullptr, nullptr},
        {FW_TEXT_ENTER, "固件开始更新", nullptr},
        {FW_TEXT_MCU_DATA, "数据传输", "Programming......"},
        {FW_TEXT_UPDATED, "更新完成!", "Update successfully!"},
        {FW_TEXT_ERASE, "数据传输", nullptr},
        {FW_TEXT_DSP_DATA, "DSP更新开始", "Programming......"},
        {FW_TEXT_DSP_DONE, "DSP更新完成!", "DSP end of the update!"},
        {99, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Language 1 is Chinese, 0 is English.
        EXPECT_STREQ(FirmwareStatusTextOf(c.text, 1), c.chinese) << c.text;
        EXPECT_STREQ(FirmwareStatusTextOf(c.text, 0), c.english) << c.text;
    }
}
