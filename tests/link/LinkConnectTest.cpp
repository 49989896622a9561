#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "link/ExpectedIdentity.h"
#include "link/FirmwareStages.h"
#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "link/UsbFailureTexts.h"
#include "model/SystemItems.h"
#include "tests/link/ImagePattern.h"
#include "platform/core/Profile.h"
#include "tests/link/LinkSessionFixture.h"
#include "tests/support/TempSettings.h"

namespace {

class LinkConnectTest : public LinkSessionTest {
protected:
    void SetIdentity(const char* identity)
    {
        Device([identity](DeviceSimulator& d) { std::copy_n(identity, kIdentityLength, d.memory.system.identity.begin()); });
    }

    std::vector<CString> BoxTexts() const
    {
        std::vector<CString> texts;
        for (const RecordedBox& box : boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }
};

}  // namespace

TEST_F(LinkConnectTest, AcceptedIdentityReadsTheSystemItemsAndTheLivePresetIntoTheImage)
{
    Device([](DeviceSimulator& d) {
        FillBlocks(d.memory.live, 3);
        for (int p = 1; p <= 10; ++p)
            FillBlocks(d.memory.presets[p - 1], 10u + static_cast<unsigned>(p));
        FillPattern(d.memory.system.infoText.data(), d.memory.system.infoText.size(), 5);
        std::fill_n(d.memory.system.infoText.begin(), 40, 'x');
        d.memory.system.settings = {1, 2, 3, 4};
        d.memory.system.deviceMode = 2;
    });
    ASSERT_TRUE(ConnectOnline());
    const DeviceImage live = Device([](DeviceSimulator& d) { return d.memory.live; });
    EXPECT_TRUE(SameBlocks(g_liveImage, live));
    EXPECT_EQ(std::vector<BYTE>(g_systemSettings.begin(), g_systemSettings.begin() + 4), (std::vector<BYTE>{1, 2, 3, 4}));
    EXPECT_TRUE(std::all_of(g_infoText.begin(), g_infoText.end(), [](BYTE b) { return b == 'x'; }));
    // Names of the stored presets: 13 characters as received, then spaces.
    const DeviceImage stored3 = Device([](DeviceSimulator& d) { return d.memory.presets[2]; });
    EXPECT_EQ(std::memcmp(g_presetImages[2].presetName, stored3.presetName, 13), 0);
    EXPECT_EQ(data->GetOutput(4)->GetMute(), live.outputs[4].basic.mute);
    EXPECT_EQ(session->IsConnected(), 1);
    EXPECT_EQ(boxes.Count(), 0u);

    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().header.channel, SYS_FIRMWARE_ID);
    EXPECT_EQ(view.Count(WM_LINK_DEVICE_MODE), 1);
    EXPECT_EQ(view.Count(WM_LINK_TRANSFER_BOX), 1);
}

TEST_F(LinkConnectTest, OnlyADeviceReportingTheExpectedIdentityIsRead)
{
    struct Case {
        const char* identity;
        bool accepted;
    };
    const Case cases[] = {
        {"R5MDSP01V10", true},
        {"R5MDSP01XYZ", true},  // only the first eight count
        {"R5MDSP02V10", false},
        {"X5MDSP01V10", false},
        {"OTHERDSP100", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity);
        SetIdentity(c.identity);
        MarkRequests();
        const size_t boxesBefore = boxes.Count();
        if (c.accepted) {
            ASSERT_TRUE(ConnectOnline());
            EXPECT_EQ(boxes.Count(), boxesBefore);
            session->OnConnect();  // a second press disconnects
        } else {
            session->OnConnect();
            ASSERT_TRUE(view.PumpUntil([&] { return boxes.Count() > boxesBefore; }));
            view.PumpFor(100);
            EXPECT_EQ(BoxTexts().back(), CString("  Please connect R5M!  "));
            EXPECT_EQ(boxes.Count(), boxesBefore + 1);
            EXPECT_EQ(Requests().size(), 1u);  // the identity read, nothing after it
            EXPECT_TRUE(std::all_of(g_firmwareIdentity.begin() + 2, g_firmwareIdentity.end(),
                                    [](BYTE b) { return b == ' '; }));
        }
        EXPECT_EQ(session->IsConnected(), 0);
        EXPECT_EQ(g_deviceOnline, 0);
    }
}

TEST_F(LinkConnectTest, TheExpectedIdentityIsASettingWithItsStartValue)
{
    TempSettings settings;
    SetProfileKey("Test Key", "Test Program");
    LoadExpectedIdentity();
    EXPECT_EQ(g_expectedIdentity, CString("R5MDSP01"));
    EXPECT_EQ(GetProfileString("Settings", "FirmwareIdentity"), CString("R5MDSP01"));
    WriteProfileString("Settings", "FirmwareIdentity", "R5MDSP02");
    LoadExpectedIdentity();
    SetProfileKey(nullptr, nullptr);
    SetIdentity("R5MDSP02V10");
    EXPECT_TRUE(ConnectOnline());
    g_expectedIdentity = "R5MDSP01";
}

namespace {

class OlderDeviceTest : public LinkConnectTest {
protected:
    HidDeviceId DeviceAttributes() const override { return {0x0483, 0x5750, 0x0100}; }
};

}  // namespace

TEST_F(OlderDeviceTest, AnotherVersionOfTheDeviceIsNotOpened)
{
    session->OnConnect();
    EXPECT_EQ(session->IsConnected(), 0);
    EXPECT_EQ(hid->OpenCount(), 0);
    EXPECT_EQ(BoxTexts(), std::vector<CString>{CString("Connection failure!")});
}

TEST_F(LinkConnectTest, ADeviceThisUserMayNotOpenIsToldWithTheUdevRuleInTheProgramsLanguage)
{
    struct Case {
        int error;  // errno of the refused open
        int chinese;
        bool permission;
    };
    const Case cases[] = {
        {EACCES, 0, true}, {EACCES, 1, true}, {EPERM, 0, true}, {EIO, 0, false}, {EBUSY, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        g_langChinese = c.chinese;
        hid->RefuseOpens(c.error);
        const size_t before = boxes.Count();
        session->OnConnect();
        EXPECT_EQ(session->IsConnected(), 0);
        EXPECT_FALSE(hid->IsOpen());
        EXPECT_EQ(g_linkActive, 0);
        ASSERT_EQ(boxes.Count(), before + 1);
        const CString text = boxes.Boxes().back().text;
        const LanguageText& expected = c.permission ? kUsbPermissionFailure : kUsbConnectionFailure;
        EXPECT_EQ(text, CString(c.chinese ? expected.chinese : expected.english));
        // The permission text names the rule of the README and its install command.
        EXPECT_EQ(text.Find("\nsudo cp res/udev/70-dsp-tuner.rules /etc/udev/rules.d/\n") >= 0, c.permission);
    }
    g_langChinese = 0;
    // Once the rule is in, the device opens, and a later failure is the plain one again.
    hid->RefuseOpens(0);
    ASSERT_TRUE(ConnectOnline());
    hid->Remove();
    view.PumpFor(300);
    EXPECT_EQ(boxes.Texts().back(), CString("Connection failure!"));
}

TEST_F(LinkConnectTest, ASilentDeviceEndsInOneFailureAndOneMessageWithinTheLimit)
{
    Device([](DeviceSimulator& d) { d.Script({.noReply = true}); });
    const auto start = std::chrono::steady_clock::now();
    session->OnConnect();
    ASSERT_TRUE(view.PumpUntil([this] { return boxes.Count() > 0; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    view.PumpFor(700);
    EXPECT_EQ(view.Count(WM_LINK_FAILED), 1);
    EXPECT_EQ(BoxTexts(), std::vector<CString>{CString("Connection failure!")});
    EXPECT_EQ(session->IsConnected(), 0);
    EXPECT_EQ(view.Count(WM_LINK_CLOSED), 1);
}

TEST_F(LinkConnectTest, AFailureReportedAfterTheLinkClosedChangesNothing)
{
    ASSERT_TRUE(ConnectOnline());
    session->OnConnect();
    session->OnLinkFailed();
    view.PumpFor(50);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(view.Count(WM_LINK_CLOSED), 1);
}

TEST_F(LinkConnectTest, ASecondConnectDisconnects)
{
    ASSERT_TRUE(ConnectOnline());
    session->OnConnect();
    EXPECT_EQ(session->IsConnected(), 0);
    EXPECT_EQ(g_deviceOnline, 0);
    EXPECT_FALSE(hid->IsOpen());
    view.PumpFor(50);
    EXPECT_EQ(view.Count(WM_LINK_CLOSED), 1);
    const int writes = hid->WritesSeen();
    view.PumpFor(100);
    EXPECT_EQ(hid->WritesSeen(), writes);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(LinkConnectTest, OnlyTheRemovalOfTheOpenDeviceOutsideTheLoaderRestartDisconnects)
{
    struct Case {
        const char* name;
        UINT event;
        const char* path;
        int stage;
        bool disconnects;
    };
    const Case cases[] = {
        {"arrival", DBT_DEVICEARRIVAL, SimulatedHidTransport::kDevicePath, 0, false},
        {"another device", DBT_DEVICEREMOVECOMPLETE, "/dev/hidraw2", 0, false},
        {"restart into the loader", DBT_DEVICEREMOVECOMPLETE, SimulatedHidTransport::kDevicePath, FW_ENTER, false},
        {"handshake", DBT_DEVICEREMOVECOMPLETE, SimulatedHidTransport::kDevicePath, FW_HANDSHAKE, false},
        {"the open device", DBT_DEVICEREMOVECOMPLETE, "/DEV/HIDRAW-SIMULATED", 0, true},
    };
    ASSERT_TRUE(ConnectOnline());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_fwStage = c.stage;
        hid->Notify(c.event, c.path);
        EXPECT_EQ(session->IsConnected(), c.disconnects ? 0 : 1);
    }
    EXPECT_EQ(BoxTexts(), std::vector<CString>{CString("Connection failure!")});
    EXPECT_EQ(g_deviceOnline, 0);
    EXPECT_EQ(g_linkActive, 0);
}

TEST_F(LinkConnectTest, ARemovedDeviceIsReportedOnceThoughTheWorkerFailsAsWell)
{
    ASSERT_TRUE(ConnectOnline());
    hid->Remove();
    view.PumpFor(500);
    EXPECT_EQ(BoxTexts(), std::vector<CString>{CString("Connection failure!")});
    EXPECT_EQ(session->IsConnected(), 0);
    EXPECT_EQ(view.Count(WM_LINK_CLOSED), 1);
}
