#include <gtest/gtest.h>

#include "link/KTVCommand.h"
#include "link/TransportState.h"
#include "model/FrameBuilders.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "model/SystemItems.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

std::unique_ptr<CSendData> Record(int stage = 0, int attempts = 0)
{
    auto record = BuildItemFrame(BLOCK_POLL, 0, 0);
    record->SetFirmwareStage(stage);
    record->SetAttempts(attempts);
    return record;
}

class SendQueue : public ::testing::Test {
protected:
    void TearDown() override
    {
        g_serialRecord = nullptr;
        g_wifiTimeouts = 0;
        ResetLinkFlags();
    }
    CKTVCommand command;
};

}  // namespace

TEST_F(SendQueue, RecordsLeaveInTheOrderTheyCame)
{
    for (int stage : {54, 58, 59}) command.AddRecord(Record(stage));
    command.AddRecord(nullptr);  // a builder that refused
    EXPECT_EQ(command.GetCount(), 3);
    for (int stage : {54, 58, 59}) {
        EXPECT_EQ(command.GetHeadStage(), stage);
        command.RemoveHead();
    }
    EXPECT_EQ(command.GetHead(), nullptr);
    EXPECT_EQ(command.GetHeadStage(), 0);
}

TEST_F(SendQueue, AnsweredHeadTakesItsLinkStateWithIt)
{
    command.AddRecord(Record());
    command.AddRecord(Record());
    g_serialRecord = command.GetHead();
    g_wifiTimeouts = 2;
    g_frameGathered = 1;
    g_syncSeen = 1;
    command.RemoveHead();
    EXPECT_EQ(command.GetCount(), 1);
    EXPECT_EQ(g_serialRecord, nullptr);
    EXPECT_EQ(g_wifiTimeouts, 0);
    EXPECT_EQ(g_frameGathered, 0);
    EXPECT_EQ(g_syncSeen, 0);
}

TEST_F(SendQueue, ALateReplyOnAnEmptyQueueChangesNothing)
{
    g_wifiTimeouts = 2;
    g_frameRejected = 1;
    command.RemoveHead();
    EXPECT_EQ(command.GetCount(), 0);
    EXPECT_EQ(g_wifiTimeouts, 2);
    EXPECT_EQ(g_frameRejected, 1);
    command.RewindHead();
}

TEST_F(SendQueue, ResendRequestStartsTheHeadAgainFromItsFirstReport)
{
    g_linkMode = LINK_USB;
    auto block = BuildBlockFrame(0, BLOCK_OUTPUT, 0, 1, 1);
    ASSERT_TRUE(block);
    command.AddRecord(std::move(block));
    HidReport first, report;
    ASSERT_EQ(command.GetHead()->NextReport(first), 1);
    while (command.GetHead()->NextReport(report)) {
    }
    EXPECT_EQ(command.GetHead()->HasMoreToSend(), 0);
    command.RewindHead();
    EXPECT_EQ(command.GetHead()->HasMoreToSend(), 1);
    ASSERT_EQ(command.GetHead()->NextReport(report), 1);
    EXPECT_EQ(report, first);
}

TEST_F(SendQueue, ARecordSentMoreThanTenTimesIsReportedInTheProgramsLanguageAndStillQueued)
{
    const std::pair<int, const char*> cases[] = {{0, "Data error!"}, {1, "数据错误!"}};
    for (const auto& [chinese, message] : cases) {
        g_langChinese = chinese;
        MessageBoxRecorder boxes;
        command.AddRecord(Record(0, 10));
        EXPECT_EQ(boxes.Count(), 0u);
        command.AddRecord(Record(0, 11));
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, CString(message));
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, MB_OK);
    }
    g_langChinese = 0;
    EXPECT_EQ(command.GetCount(), 4);
}

TEST_F(SendQueue, ClearingDeletesEverything)
{
    for (int i = 0; i < 3; ++i) command.AddRecord(Record());
    g_serialRecord = command.GetHead();
    command.ClearQueue();
    EXPECT_EQ(command.GetCount(), 0);
    EXPECT_EQ(command.GetHead(), nullptr);
    EXPECT_EQ(g_serialRecord, nullptr);
}
