/*
 * Checks how a frame is cut into HID reports and when its record counts as finished. Counting
 * builds frames with predictable bytes, RecordOf puts one into a record, and Reports drains the
 * record through NextReport. The link mode is a global, so tests that change it run in a fixture
 * that puts it back to USB.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "model/LinkState.h"
#include "model/SendData.h"

namespace {

std::vector<BYTE> Counting(int length)
{
    // Values run 1, 2, 3 and wrap after 255, so offset 255 holds 0 and offset 256 holds 1 again.
    std::vector<BYTE> bytes(static_cast<size_t>(length));
    std::iota(bytes.begin(), bytes.end(), BYTE{1});
    return bytes;
}

CSendData RecordOf(int length)
{
    CSendData record;
    record.SetFrame(Counting(length));
    return record;
}

// The reports a record gives until it has none left.
std::vector<HidReport> Reports(CSendData& record)
{
    std::vector<HidReport> reports;
    HidReport report;
    // The same buffer is reused for each call, so padding that NextReport failed to clear would
    // show up as old bytes.
    report.fill(0xCC);
    while (record.NextReport(report)) reports.push_back(report);
    return reports;
}

class LinkModeTest : public ::testing::Test {
protected:
    void TearDown() override { g_linkMode = LINK_USB; }
};

}  // namespace

TEST(SendData, StartsPendingWithEverythingElseZero)
{
    CSendData record;
    EXPECT_EQ(record.GetLength(), 0);
    EXPECT_EQ(record.GetPending(), 1);
    for (int field : {record.GetAttempts(), record.GetBatchMember(), record.GetProgressPos(), record.GetDoneNotify(),
                      record.GetBatchEndNotify(), record.GetSpare1(), record.GetSpare2(), record.GetPosition(),
                      record.GetReserved(), record.GetDeferral(), record.GetFirmwareStage(), record.GetNotifyNow()})
        EXPECT_EQ(field, 0);
}

TEST(SendData, A312ByteFrameIsFiveReports)
{
    CSendData record = RecordOf(312);
    const std::vector<BYTE> frame = Counting(312);
    const std::vector<HidReport> reports = Reports(record);
    ASSERT_EQ(reports.size(), 5u);
    for (size_t r = 0; r < reports.size(); ++r) {
        EXPECT_EQ(reports[r][0], 0) << "report id of report " << r;
        // 312 = 4 * 64 + 56, so the last report ends in 8 zero bytes. Index 0 is the report id,
        // which shifts the data by one.
        const size_t carried = r < 4 ? 64 : 56;
        for (size_t i = 0; i < 64; ++i) {
            const BYTE expected = i < carried ? frame[64 * r + i] : 0;
            EXPECT_EQ(reports[r][1 + i], expected) << "report " << r << " byte " << i + 1;
        }
    }
    // A drained record returns 0 and must leave the caller's buffer alone.
    HidReport untouched;
    untouched.fill(0xCC);
    EXPECT_EQ(record.NextReport(untouched), 0);
    EXPECT_EQ(untouched[1], 0xCC);

    record.Rewind();
    EXPECT_EQ(Reports(record), reports);
}

TEST(SendData, A17ByteFrameIsOneReportPaddedWithZeros)
{
    CSendData record = RecordOf(17);
    const std::vector<HidReport> reports = Reports(record);
    ASSERT_EQ(reports.size(), 1u);
    HidReport expected{};
    std::iota(expected.begin() + 1, expected.begin() + 18, BYTE{1});
    EXPECT_EQ(reports[0], expected);
}

using SendDataLinkMode = LinkModeTest;

TEST_F(SendDataLinkMode, OverUsbTheFrameMustBeTakenOverTheOthersThePendingFlagCounts)
{
    // 100 bytes need two reports, 64 and then 36 bytes, so the record is still unfinished after
    // the first.
    CSendData record = RecordOf(100);
    record.SetDoneNotify(1);
    record.SetBatchEndNotify(1);
    HidReport report;

    g_linkMode = LINK_USB;
    EXPECT_EQ(record.HasMoreToSend(), 1);
    record.NextReport(report);
    EXPECT_EQ(record.IsDone(), 0);
    EXPECT_EQ(record.IsBatchEnd(), 0);
    record.NextReport(report);
    EXPECT_EQ(record.HasMoreToSend(), 0);
    EXPECT_EQ(record.IsDone(), 1);
    EXPECT_EQ(record.IsBatchEnd(), 1);

    // The frame is unsent again, yet the other links report it done: there HasMoreToSend follows
    // the pending flag alone.
    record.Rewind();
    for (LinkMode mode : {LINK_WIFI, LINK_COM}) {
        g_linkMode = mode;
        EXPECT_EQ(record.HasMoreToSend(), 1);
        EXPECT_EQ(record.IsDone(), 1);
        EXPECT_EQ(record.IsBatchEnd(), 1);
        record.SetPending(0);
        EXPECT_EQ(record.HasMoreToSend(), 0);
        record.SetPending(1);
    }
    // Without the notify flag IsDone stays 0, whatever the progress.
    record.SetDoneNotify(0);
    EXPECT_EQ(record.IsDone(), 0);
}
