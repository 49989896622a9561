#pragma once
// A link session against the simulated device, from the program-start state,
// with short time limits, a stand-in view on the test's thread and every
// message box recorded.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "link/AuxNotifyWindow.h"
#include "link/FirmwareFlags.h"
#include "link/HidLinkState.h"
#include "link/LinkSession.h"
#include "link/ReplyState.h"
#include "link/TransportState.h"
#include "model/ImageDefaults.h"
#include "model/KTV_Data.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "model/SystemItems.h"
#include "platform/core/TimeSource.h"
#include "tests/link/LinkViewStub.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/SimulatedHidTransport.h"

// How long the simulated device takes to restart into its firmware loader:
// less than the worker waits before it reopens the device.
constexpr int kLoaderRestartMs = 10;

// Limits short enough that a silent device fails within a test's patience.
inline LinkTimings ShortTimings()
{
    LinkTimings t;
    t.eventWaitMs = 50;
    t.replyReadMs = 150;
    t.exchangeLimitS = 0.4;
    t.handshakeS = 0.05;
    t.handshakeRestMs = 0;
    t.reopenDelayMs = 150;
    t.firmwareReplyScale = 0.05;
    t.disconnectPauseMs = 0;
    t.searchRetryMs = 1;
    t.searchLimitS = 0.05;
    t.wifiClosePauseMs = 0;
    t.wifiSettleMs = 0;
    return t;
}

inline void ResetSessionGlobals()
{
    g_deviceOnline = 0;
    g_linkActive = 0;
    g_fwStage = 0;
    g_firmwareMode = 0;
    g_firmwareDone = 0;
    g_firmwareRequired = 0;
    g_upgradeAbort = 0;
    g_transferBusy = 0;
    g_auxNotifyWindow = nullptr;
    g_linkMode = LINK_USB;
    g_langChinese = 0;
    g_hidDevicePath = "";
    ResetLinkFlags();
}

class LinkSessionTest : public ::testing::Test {
protected:
    explicit LinkSessionTest(const LinkTimings& timings = ShortTimings())
        : session(std::make_unique<CLinkSession>(timings)), view(*session)
    {
    }

    void SetUp() override
    {
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        g_perfFrequency = frequency.QuadPart;
        InitDataModelDefaults();
        ResetSessionGlobals();
        InstallTransport();
        data = std::make_unique<CKTV_Data>();
        session->SetOwner(LinkViewStub::Window());
        session->SetData(data.get());
        session->StartIoWorker();
        session->RegisterHidNotification();
    }

    void TearDown() override
    {
        session.reset();
        data.reset();
        InstallHidTransport(nullptr);
        ResetSessionGlobals();
    }

    // The attributes the simulated device presents.
    virtual HidDeviceId DeviceAttributes() const { return kDeviceHidId; }

    // The transport the session runs on: the simulated device's by default.
    virtual void InstallTransport()
    {
        auto transport = std::make_unique<SimulatedHidTransport>(DeviceAttributes());
        hid = transport.get();
        InstallHidTransport(std::move(transport));
    }

    // Runs f with the simulated device while the worker cannot reach it.
    template <class F>
    auto Device(F f)
    {
        return hid->WithDevice(f);
    }

    // Connects and waits until the device's image has been applied.
    bool ConnectOnline()
    {
        session->OnConnect();
        return view.PumpUntil([] { return g_deviceOnline == 1 && g_transferBusy == 0; });
    }

    // From now on Requests() shows only what comes after.
    void MarkRequests()
    {
        m_requestsSeen = Device([](DeviceSimulator& d) { return d.Received().size(); });
    }

    // The frames the device received since the mark that are not status polls.
    std::vector<ReceivedRequest> Requests()
    {
        return Device([this](DeviceSimulator& d) {
            std::vector<ReceivedRequest> requests;
            for (size_t i = m_requestsSeen; i < d.Received().size(); ++i) {
                const ReceivedRequest& r = d.Received()[i];
                if (!(r.header.blockType == BLOCK_SYSTEM && r.header.channel == SYS_LEVELS))
                    requests.push_back(r);
            }
            return requests;
        });
    }

    MessageBoxRecorder boxes;
    SimulatedHidTransport* hid = nullptr;
    std::unique_ptr<CKTV_Data> data;
    std::unique_ptr<CLinkSession> session;
    LinkViewStub view;

private:
    size_t m_requestsSeen = 0;
};
