#pragma once
// The program's main window, built by its application object, with the main
// view's link against the simulated device, short link limits, and every
// modal box answered OK and recorded.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/RT6600View.h"
#include "app/RT6600App.h"
#include "link/view/DisplayDlg.h"
#include "model/BlockLayouts.h"
#include "model/DeviceFrame.h"
#include "model/ImageDefaults.h"
#include "platform/core/TimeSource.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/SkinLibrary.h"
#include "platform/ui/WindowSystem.h"
#include "tests/link/LinkSessionFixture.h"
#include "tests/support/SimulatedHidTransport.h"
#include "tests/support/TempSettings.h"

// Handles the window events until the condition holds; false after the limit.
inline bool PumpUntil(const std::function<bool()>& condition, int limitMs = 5000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline void PumpFor(int ms) { PumpUntil([] { return false; }, ms); }

class MainViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartWindowSystem();
        InstallSkinBitmaps();
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        g_perfFrequency = frequency.QuadPart;
        InitDataModelDefaults();
        ResetSessionGlobals();
        auto transport = std::make_unique<SimulatedHidTransport>();
        hid = transport.get();
        InstallHidTransport(std::move(transport));
        SetViewLinkTimings(ShortTimings());
        m_previousAnswerer = SetModalAnswerer([this](const ModalRequest& request) {
            if (request.kind == ModalKind::MessageBox)
                boxes.push_back(request.text);
            return ModalAnswer::Button(IDOK);
        });
        BeforeStart();
        ASSERT_TRUE(app.InitInstance());
        view = g_mainView;
        ASSERT_NE(view, nullptr);
        // The view makes its hidden pages once it has first painted: the start is over then.
        ASSERT_TRUE(PumpUntil([this] { return view->SubwooferPage().GetSafeHwnd() != nullptr; }));
    }

    void TearDown() override
    {
        // Closing the main frame asks the loop to quit; the program's own loop
        // takes that request, so the next test's modal loops are not ended by it.
        if (app.m_pMainWnd) {
            app.m_pMainWnd->SendMessage(WM_CLOSE);
            if (!app.m_pMainWnd)
                RunMessageLoop();
        }
        PumpFor(20);
        SetModalAnswerer(m_previousAnswerer);
        InstallHidTransport(nullptr);
        ResetSessionGlobals();
    }

    // What a test prepares before the program starts (command line, settings, locale).
    virtual void BeforeStart() {}

    template <class F>
    auto Device(F f)
    {
        return hid->WithDevice(f);
    }

    void ClickConnect()
    {
        CWnd* button = view->GetDlgItem(1413);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(1413, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    }

    bool TransferBoxShown() const { return view->TransferBox()->IsWindowVisible() != 0; }

    bool ConnectOnline()
    {
        ClickConnect();
        return PumpUntil([this] { return g_deviceOnline == 1 && g_transferBusy == 0 && !TransferBoxShown(); });
    }

    size_t ReceivedCount()
    {
        return Device([](DeviceSimulator& d) { return d.Received().size(); });
    }

    // The whole output blocks and basic items the device received after its
    // first `seen` frames, in order: "c<channel> block", "c<channel> mute <byte>".
    std::vector<std::string> OutputWritesSince(size_t seen)
    {
        return Device([seen](DeviceSimulator& d) {
            std::vector<std::string> out;
            for (size_t i = seen; i < d.Received().size(); ++i) {
                const ReceivedRequest& r = d.Received()[i];
                if (r.header.operation != FRAME_OP_WRITE || r.header.blockType != BLOCK_OUTPUT)
                    continue;
                const std::string channel = "c" + std::to_string(r.header.channel);
                if (r.payload.size() == sizeof(OutputBlock))
                    out.push_back(channel + " block");
                else if (r.header.item == OUT_ITEM_BASIC)
                    out.push_back(channel + " mute " + std::to_string(r.payload.at(0)));
            }
            return out;
        });
    }

    // Start-up reads and stores the program's settings: here, not the user's.
    TempSettings settings;
    CRT6600App app;
    CRT6600View* view = nullptr;
    SimulatedHidTransport* hid = nullptr;
    std::vector<CString> boxes;

private:
    ModalAnswerer m_previousAnswerer;
};
