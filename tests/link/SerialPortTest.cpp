/*
 * Runs the COM worker on one end of a pseudo-terminal while a simulated device, or the test
 * itself, acts on the other. Send queues a record, publishes it in g_serialRecord and sets the
 * port's events; the worker writes it, awaits the reply, and the exchange ends with
 * g_comReplyReady or with a posted WM_LINK_FAILED. Test and worker share the queue, so it is
 * reached under g_linkLock while the worker runs. Failed setups, plain text writes and the view's
 * open and close functions are covered as well.
 */
#include <gtest/gtest.h>

#include "link/ComLink.h"
#include "link/ComLinkState.h"
#include "link/FirmwareFlags.h"
#include "link/LinkMessages.h"
#include "link/SerialPort.h"
#include "link/TransportState.h"
#include "model/DeviceImage.h"
#include "model/FrameBuilders.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "model/SystemItems.h"
#include "tests/support/ElapsedTimer.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/PostedMessages.h"
#include "tests/support/PtyPair.h"
#include "tests/support/StreamDevice.h"
#include "tests/support/WaitUntil.h"

namespace {

using Bytes = std::vector<BYTE>;

const HWND kView = HandleFromNumber(41);
constexpr int kPromptMs = 300;  // what "at once" may take on a busy machine

std::unique_ptr<CSendData> ItemWrite()
{
    return BuildItemFrame(BLOCK_OUTPUT, 0, OUT_ITEM_BASIC);
}

// The COM worker on one end of a pseudo-terminal; a test plays the device on
// the other and drives the link as the link's send thread does.
class SerialPortTest : public testing::Test {
protected:
    void SetUp() override
    {
        // These globals outlive a test. A record pointer or a signalled event left by the one
        // before must be gone before the worker starts.
        ResetLinkFlags();
        g_serialRecord = nullptr;
        g_firmwareMode = 0;
        g_comReplyReady.ResetEvent();
        m_command.SetOwner(kView);
        OpenAndStart();
    }

    void TearDown() override
    {
        // The port closes first, because that ends the worker; clearing the queue earlier could
        // free a record that the worker is still using.
        m_port.Close();
        CSingleLock linkLock(&g_linkLock, TRUE);
        m_command.ClearQueue();
        g_firmwareMode = 0;
    }

    void OpenAndStart()
    {
        // Also called while the port is open, to open it anew. The last argument is the write
        // buffer size that later checks read back.
        ASSERT_TRUE(m_port.Open(nullptr, m_pty.SlavePath().c_str(), 57600, 'N', 8, 1, EV_CTS | EV_RXCHAR, 512));
        ASSERT_TRUE(m_port.StartMonitoring());
    }

    // Queues the record and hands it to the worker.
    void Send(std::unique_ptr<CSendData> record)
    {
        // Everything is in place before the events wake the worker. If the reply event were reset
        // after that, a quick reply's signal could be wiped out and the test would wait in vain.
        // The lock is held until the function returns.
        CSingleLock linkLock(&g_linkLock, TRUE);
        m_command.AddRecord(std::move(record));
        ResetLinkFlags();
        g_serialRecord = m_command.GetHead();
        g_comReplyReady.ResetEvent();
        m_port.SetPortEvent(SERIAL_EV_WRITE);
        m_port.SetPortEvent(SERIAL_EV_CONTINUE);
    }

    bool ReplyReady(DWORD limitMs) { return WaitForSingleObject(g_comReplyReady, limitMs) == WAIT_OBJECT_0; }

    int Queued()
    {
        CSingleLock linkLock(&g_linkLock, TRUE);
        return m_command.GetCount();
    }

    std::vector<PostedMessage> Failures() const
    {
        std::vector<PostedMessage> failures;
        for (const PostedMessage& m : m_posted.Messages()) {
            if (m.message == WM_LINK_FAILED)
                failures.push_back(m);
        }
        return failures;
    }

    static std::vector<Bytes> FramesReceived(StreamDevice& device)
    {
        // Payloads are copied inside the call, so the result does not refer to the simulator
        // afterwards.
        return device.WithDevice([](DeviceSimulator& d) {
            std::vector<Bytes> frames;
            for (const ReceivedRequest& r : d.Received())
                frames.push_back(r.payload);
            return frames;
        });
    }

    // The order of these members matters: the port refers to the command, so it is declared last
    // and destroyed first. The recorders come first and so outlast the port.
    PostedMessageRecorder m_posted;
    MessageBoxRecorder m_boxes;
    PtyPair m_pty;
    CKTVCommand m_command;
    CSerialPort m_port{m_command};
};

}  // namespace

TEST_F(SerialPortTest, ASilentDeviceGetsTheRecordAgainAtTheSecondTimeLimitThenTheLinkIsGivenUp)
{
    StreamDevice device(m_pty.Master());
    device.WithDevice([](DeviceSimulator& d) {
        // Three silent replies are scripted although two writes are expected, so that a wrong
        // third write would go unanswered too.
        for (int i = 0; i < 3; ++i)
            d.Script(ReplyPlan{.noReply = true});
    });
    // Started before the record is sent, so the whole wait is measured: 4 x 500 ms make 2000 ms,
    // of which at least 1900 are demanded.
    ElapsedTimer timer;
    Send(ItemWrite());
    ASSERT_TRUE(WaitUntil([&] { return !Failures().empty(); }, 5000));
    // Written, then four reply limits of 500 ms: the second writes it again,
    // the fourth finds three attempts and gives up.
    EXPECT_GE(timer.Ms(), 1900);
    EXPECT_EQ(Failures(), (std::vector<PostedMessage>{{kView, WM_LINK_FAILED, 0, 2}}));
    EXPECT_EQ(FramesReceived(device).size(), 2u);
    {
        // The record is still at the head after the link is given up. Its attempt count is 3
        // although the device saw two frames, so the count is not the number of writes.
        CSingleLock linkLock(&g_linkLock, TRUE);
        ASSERT_NE(m_command.GetHead(), nullptr);
        EXPECT_EQ(m_command.GetHead()->GetAttempts(), 3);
    }
    // Giving up leaves the reply event unset, so a sender cannot take it for an answer; the posted
    // failure is the sign.
    EXPECT_FALSE(ReplyReady(0));

    // Longer than one reply limit, so a worker that was still counting would have met its next
    // one.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(FramesReceived(device).size(), 2u) << "a worker that gave up writes nothing more";
    EXPECT_EQ(Failures().size(), 1u);
    ElapsedTimer closing;
    m_port.Close();
    EXPECT_LT(closing.Ms(), kPromptMs);
}

TEST_F(SerialPortTest, AReplyArrivingByteByByteCompletesTheExchange)
{
    StreamDevice device(m_pty.Master(), 1, 5);
    device.WithDevice([](DeviceSimulator& d) { d.memory.system.backlight = 0x37; });
    // Cleared so that 0x37 can come just from this reply.
    g_backlight = 0;
    Send(BuildSystemReadFrame(SYS_OPTION, 0, 1));
    ASSERT_TRUE(ReplyReady(3000));
    EXPECT_EQ(g_backlight, 0x37);
    EXPECT_EQ(Queued(), 0) << "the reply took the record out of the queue";
    // With the record out of the queue, the shared pointer must be null, or it would point at a
    // record that is gone.
    EXPECT_EQ(g_serialRecord.load(), nullptr);
    EXPECT_EQ(FramesReceived(device).size(), 1u);
    EXPECT_TRUE(Failures().empty());
}

TEST_F(SerialPortTest, ADamagedReplyRewindsAndWritesTheRecordAgain)
{
    StreamDevice device(m_pty.Master());
    // One damaged reply is scripted, so the second write gets a good one and the exchange can end.
    device.WithDevice([](DeviceSimulator& d) { d.Script(ReplyPlan{.badChecksum = true}); });
    auto record = ItemWrite();
    // Copied before Send takes the record away. The header and the two closing bytes, checksum and
    // end byte, are left out because the device reports payloads alone.
    const Bytes payload(record->GetFrame() + kFrameHeaderSize, record->GetFrame() + record->GetLength() - 2);
    Send(std::move(record));
    // The wait is shorter than a single 500 ms reply limit, so success proves that the worker did
    // not wait for one before writing again.
    ASSERT_TRUE(ReplyReady(400)) << "written again at once, not after the reply limits";
    EXPECT_EQ(FramesReceived(device), (std::vector<Bytes>{payload, payload}));
    EXPECT_EQ(Queued(), 0);
    EXPECT_TRUE(Failures().empty());
}

TEST_F(SerialPortTest, CloseReturnsAtOnceWhateverTheWorkerWaitsFor)
{
    ElapsedTimer idle;
    EXPECT_TRUE(m_port.Close());
    EXPECT_LT(idle.Ms(), kPromptMs);
    EXPECT_FALSE(m_port.IsOpen());

    // Awaiting a firmware reply, whose limit is five seconds.
    OpenAndStart();
    // Set before the record goes out, so that the wait for its reply runs under the long limit.
    g_firmwareMode = 1;
    Send(ItemWrite());
    // Makes sure that Close interrupts the wait for the reply and not the write before it. A
    // return within 300 ms then shows that the five seconds were cut short.
    ASSERT_TRUE(WaitUntil([] { return g_serialReplyAwaited == 1; }));
    ElapsedTimer awaiting;
    EXPECT_TRUE(m_port.Close());
    EXPECT_LT(awaiting.Ms(), kPromptMs);
    EXPECT_TRUE(Failures().empty());
}

TEST_F(SerialPortTest, OpeningAnOpenPortEndsItsWorkerFirst)
{
    // SetUp has already opened the port, so this second opening must end the first worker. Were it
    // still running, the device could receive the frame twice.
    ElapsedTimer reopening;
    OpenAndStart();
    EXPECT_LT(reopening.Ms(), kPromptMs);
    StreamDevice device(m_pty.Master());
    Send(ItemWrite());
    EXPECT_TRUE(ReplyReady(3000));
    EXPECT_EQ(FramesReceived(device).size(), 1u) << "one worker wrote it, once";
}

TEST_F(SerialPortTest, APortThatCannotBeSetUpIsReportedAndStaysClosed)
{
    const std::string pty = m_pty.SlavePath();
    // The reported port number is made of the digits that end the path: 3 for /dev/ttyUSB3, 4 for
    // a terminal named /dev/pts/4. A path that cannot be opened is refused without a message box.
    const struct {
        std::string path;
        UINT baud;
        char parity;
        const char* failedCall;  // none: no report
        int portNumber;
    } cases[] = {
        {"/dev/ttyUSB3", 57600, 'X', "BuildCommDCB()", 3},
        {pty, 12345, 'N', "tcsetattr()", std::atoi(pty.substr(pty.find_last_of('/') + 1).c_str())},
        {"/nonexistent/ttyUSB0", 57600, 'N', nullptr, 0},
    };
    for (const auto& c : cases) {
        const size_t before = m_boxes.Count();
        // In the first turn the port is still open from SetUp, so a failed Open must also leave
        // the earlier connection closed.
        EXPECT_FALSE(m_port.Open(nullptr, c.path.c_str(), c.baud, c.parity, 8, 1, EV_RXCHAR, 512)) << c.path;
        EXPECT_FALSE(m_port.IsOpen());
        EXPECT_FALSE(m_port.StartMonitoring());
        if (!c.failedCall) {
            EXPECT_EQ(m_boxes.Count(), before);
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), before + 1);
        const RecordedBox box = m_boxes.Boxes().back();
        EXPECT_EQ(box.text, CString::Formatted("WARNING:  %s Failed with the following error: \nInvalid argument\n"
                                               "Port: %d\n",
                                               c.failedCall, c.portNumber));
        EXPECT_EQ(box.caption, "Application Error");
        EXPECT_EQ(box.type, MB_ICONERROR);
    }
}

TEST_F(SerialPortTest, ATextIsWrittenWhileNoRecordIsHandedOver)
{
    EXPECT_EQ(m_port.GetWriteBufferSize(), 512u);
    EXPECT_EQ(m_port.GetCommEvents(), EV_CTS | EV_RXCHAR);
    EXPECT_EQ(m_port.GetDCB().baudRate, 57600u);
    m_port.WriteToPort("hello");
    const std::string hello = "hello";
    EXPECT_EQ(m_pty.DeviceReceives(16, 1000), Bytes(hello.begin(), hello.end()));

    m_port.Close();
    // With a write buffer of 4 bytes the text is cut to "long". Asking for 16 bytes gives any
    // excess the time to show up.
    ASSERT_TRUE(m_port.Open(nullptr, m_pty.SlavePath().c_str(), 57600, 'N', 8, 1, EV_RXCHAR, 4));
    ASSERT_TRUE(m_port.StartMonitoring());
    m_port.WriteToPort("longer than four");
    const std::string cut = "long";
    EXPECT_EQ(m_pty.DeviceReceives(16, 500), Bytes(cut.begin(), cut.end()));
}

TEST_F(SerialPortTest, SettingAnEventThatIsNotThereShowsEleven)
{
    EXPECT_TRUE(m_port.SetPortEvent(SERIAL_EV_COMM));
    // The count is one past the last event and thus the smallest number refused. On a closed port
    // even a valid event is refused. Two refusals make two boxes; the successful call shows none.
    EXPECT_FALSE(m_port.SetPortEvent(kSerialEventCount));
    m_port.Close();
    EXPECT_FALSE(m_port.SetPortEvent(SERIAL_EV_WRITE));
    const std::vector<RecordedBox> boxes = m_boxes.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const RecordedBox& box : boxes)
        EXPECT_EQ(box.text, "11");
}

TEST_F(SerialPortTest, TheViewsComLinkOpensOnTheChosenPortAndClosesWithItsState)
{
    m_port.Close();
    // The view's functions take the path from this global, so its value is kept and put back at
    // the end for the tests that follow.
    const CString chosenBefore = g_comPortName;
    int linkActive = 0;
    g_comPortName = "/nonexistent/ttyUSB0";
    EXPECT_EQ(OpenComLink(m_port, linkActive), 0);
    EXPECT_EQ(linkActive, 0);

    g_comPortName = m_pty.SlavePath().c_str();
    ASSERT_EQ(OpenComLink(m_port, linkActive), 1);
    EXPECT_EQ(linkActive, 1);
    EXPECT_EQ(m_port.GetOwner(), nullptr);
    const CommSettings line = m_port.GetDCB();
    EXPECT_EQ(line.baudRate, 57600u);
    EXPECT_EQ(line.byteSize, 8);
    EXPECT_EQ(line.parity, NOPARITY);
    EXPECT_EQ(line.stopBits, ONESTOPBIT);
    EXPECT_TRUE(line.rtsOn);
    EXPECT_EQ(m_port.GetCommEvents(), EV_CTS | EV_RXCHAR);
    EXPECT_EQ(m_port.GetWriteBufferSize(), 512u);

    // Set to 1 so that the zeros below can come just from CloseComLink.
    g_deviceOnline = 1;
    g_transferBusy = 1;
    EXPECT_EQ(CloseComLink(m_port, linkActive), 1);
    EXPECT_EQ(linkActive, 0);
    EXPECT_EQ(g_deviceOnline, 0);
    EXPECT_EQ(g_transferBusy, 0);
    EXPECT_FALSE(m_port.IsOpen());
    g_comPortName = chosenBefore;
}
