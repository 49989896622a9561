#include <gtest/gtest.h>

#include "link/KTVCommand.h"
#include "link/SerialErrors.h"
#include "model/BlockLayouts.h"
#include "model/FrameBuilders.h"
#include "model/SessionFlags.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/PtyPair.h"

namespace {

using Bytes = std::vector<BYTE>;

// The port's name as the connection dialog lists it: the path below /dev.
CString PortName(const PtyPair& pty)
{
    return pty.SlavePath().substr(std::string("/dev/").size());
}

}  // namespace

TEST(KTVCommandSerial, APortThatCannotBeOpenedIsToldInTheUsersLanguage)
{
    MessageBoxRecorder boxes;
    CKTVCommand command;
    for (const int chinese : {0, 1}) {
        g_langChinese = chinese;
        EXPECT_EQ(command.OpenSerial("ttyNone9"), 0);
    }
    g_langChinese = 0;
    const std::vector<RecordedBox> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Unable to open COM-port!");
    EXPECT_EQ(shown[1].text, "不能打开串口!");
    for (const RecordedBox& box : shown)
        EXPECT_EQ(box.type, MB_ICONERROR);
}

TEST(KTVCommandSerial, WritesTheHeadRecordAndReportsWhatWentWrong)
{
    PtyPair pty;
    CKTVCommand command;
    command.AddRecord(BuildBlockFrame(0, BLOCK_OUTPUT, 0, 1, 0));
    const CSendData* head = command.GetHead();
    const Bytes frame(head->GetFrame(), head->GetFrame() + head->GetLength());
    EXPECT_EQ(command.WriteHeadSerial(), SERIAL_ERROR_INVALID_HANDLE) << "the port is not open";

    ASSERT_EQ(command.OpenSerial(PortName(pty)), 1);
    EXPECT_EQ(command.WriteHeadSerial(), 0u);
    EXPECT_EQ(pty.DeviceReceives(frame.size() + 1, 1000), frame);

    // Nobody reads: the line fills up, and the write that no longer fits in
    // its 150 ms says so.
    DWORD result = 0;
    for (int i = 0; i < 2000 && result == 0; ++i)
        result = command.WriteHeadSerial();
    EXPECT_EQ(result, SERIAL_ERROR_TIMEOUT);

    command.CloseSerial();
    EXPECT_EQ(command.WriteHeadSerial(), SERIAL_ERROR_INVALID_HANDLE);
    command.ClearQueue();
    EXPECT_EQ(command.WriteHeadSerial(), 0u) << "nothing queued, nothing to write";
}
