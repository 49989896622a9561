#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/FirmwareDone.h"
#include "link/FirmwareFlags.h"
#include "link/FirmwareStages.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "tests/support/MessageBoxRecorder.h"

namespace {

// The view's link part as the end of an update sees it: each call noted in order.
class LinkCalls : public ILinkControl {
public:
    int StopIoWorker(int pause) override
    {
        calls.push_back("StopIoWorker " + std::to_string(pause) + (g_firmwareMode ? " in firmware mode" : ""));
        return pause;
    }
    void CloseHid() override { Note("CloseHid"); }
    void DisconnectWifi() override { Note("DisconnectWifi"); }
    void CloseComLink() override { Note("CloseComLink"); }

    std::vector<std::string> calls;

private:
    void Note(const char* call) { calls.push_back(std::string(call) + (g_firmwareMode ? " in firmware mode" : "")); }
};

class FirmwareDone : public ::testing::Test {
protected:
    void TearDown() override
    {
        g_firmwareMode = 0;
        g_linkMode = LINK_USB;
        g_langChinese = 0;
    }
    MessageBoxRecorder boxes;
    LinkCalls link;
};

}  // namespace

TEST_F(FirmwareDone, EndPacketStopsTheWorkerAndClosesTheLinkOfTheMode)
{
    const struct {
        LinkMode mode;
        int chinese;
        const char* close;
        const char* box;
    } cases[] = {
        {LINK_USB, 0, "CloseHid", "Update successfully!"},
        {LINK_WIFI, 1, "DisconnectWifi", "固件更新完成!"},
        {LINK_COM, 0, "CloseComLink", "Update successfully!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.close);
        g_linkMode = c.mode;
        g_langChinese = c.chinese;
        g_firmwareMode = 1;
        link.calls.clear();
        const size_t before = boxes.Count();
        EXPECT_TRUE(FinishFirmwareUpdate(FW_END, link));
        EXPECT_EQ(link.calls, (std::vector<std::string>{"StopIoWorker 1 in firmware mode", c.close}));
        EXPECT_EQ(g_firmwareMode, 0);
        ASSERT_EQ(boxes.Count(), before + 1);
        EXPECT_EQ(boxes.Boxes().back().text, c.box);
    }
}

TEST_F(FirmwareDone, OtherNoticesChangeNothing)
{
    g_firmwareMode = 1;
    for (LPARAM stage : {LPARAM{0}, LPARAM{FW_DSP_END}, LPARAM{FW_MCU_DATA}, LPARAM{FW_HANDSHAKE}})
        EXPECT_FALSE(FinishFirmwareUpdate(stage, link));
    EXPECT_EQ(g_firmwareMode, 1);

    // A second notice of the same end, after the update was ended.
    EXPECT_TRUE(FinishFirmwareUpdate(FW_END, link));
    EXPECT_FALSE(FinishFirmwareUpdate(FW_END, link));
    EXPECT_EQ(link.calls.size(), 2u);
    EXPECT_EQ(boxes.Count(), 1u);
}
