#pragma once
// The simulated device behind the link's HID transport, so that the worker and
// the connection code run against it: install it with InstallHidTransport.
// Its reads wait on the core's clock, so a ManualTimeSource lets their time
// limits pass at once. Safe to use from the worker and the test together.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/io/HidTransport.h"
#include "platform/io/ReadWatch.h"
#include "tests/support/DeviceSimulator.h"
#include "tests/support/FirmwareLoader.h"

class SimulatedHidTransport : public HidTransport {
public:
    static constexpr char kDevicePath[] = "/dev/hidraw-simulated";

    // The attributes the device presents itself with.
    explicit SimulatedHidTransport(HidDeviceId attributes = {0x0483, 0x5750, 0x0200}) : m_attributes(attributes) {}
    // Waits for a restart under way to end.
    ~SimulatedHidTransport() override;
    SimulatedHidTransport(const SimulatedHidTransport&) = delete;
    SimulatedHidTransport& operator=(const SimulatedHidTransport&) = delete;

    // Runs f(DeviceSimulator&) under the transport's lock: to script the
    // device, set up its memory or look at what it received.
    template <class F>
    auto WithDevice(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(m_device);
    }

    // Tells the registered handlers that the device arrived, or that it was
    // removed (it is then closed and no longer found).
    void Arrive();
    void Remove();
    // Tells them of an event for a path (another device's, say) and changes nothing.
    void Notify(UINT event, const std::string& devicePath = kDevicePath);

    // From now on the device's firmware loader takes the update's packets.
    // Once the host has read the answer to the enter packet the device
    // restarts, as a real one does: it is closed and gone at once, its removal
    // is told, and restartMs later it is back and its arrival told. Like the
    // system's device monitor, the transport hands these notices to the
    // handlers through the installed read watcher, on the thread of its event
    // loop; with no watcher installed, on the thread of the restart.
    void EnterLoaderMode(int restartMs);
    // Runs f(const FirmwareLoader&) under the transport's lock.
    template <class F>
    auto WithLoader(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(static_cast<const FirmwareLoader&>(m_loader));
    }
    // Restarts begun so far.
    int Restarts() const;

    // The device takes one report per this many milliseconds (0: at once).
    void SetReportPace(int milliseconds);
    // The next write ends with this status without reaching the device; every
    // read does while a status is set (nullopt: the device answers again).
    void FailNextWrite(IoStatus status);
    void FailReads(std::optional<IoStatus> status);
    // While error is not 0 the device is still found, but every open fails
    // with this errno (EACCES: a hidraw node this user may not open).
    void RefuseOpens(int error);
    // The reports the device has taken, and how often it was opened.
    int WritesSeen() const;
    int OpenCount() const;

    std::string FindDevice(const HidDeviceId& id) override;
    bool Open(const std::string& devicePath) override;
    bool IsOpen() const override;
    void Close() override;
    void Purge() override;
    IoStatus WriteReport(HidOutReport report, int timeoutMs) override;
    // Waits until the device has a report ready; breakOn must be manual-reset
    // events, as the worker's are (a look would consume an automatic one).
    IoStatus ReadReport(HidInReport report, int timeoutMs, std::initializer_list<HANDLE> breakOn = {}) override;
    int LastError() const override;
    std::unique_ptr<DeviceNotification> RegisterDeviceNotification(DeviceChangeHandler handler) override;

private:
    class Registration;

    // One try at a report, under the lock.
    bool TakeReport(HidInReport report);
    // Under the lock: the answer to the enter packet has been read, so the
    // device goes; true when it has just gone.
    bool LeaveForRestart();
    // The notices of a restart and the device's return, on the restart thread.
    void RunRestart(int restartMs);
    // A notice of the restart thread, for the event loop to deliver.
    void Tell(UINT event);
    void DeliverTold();

    mutable std::mutex m_mutex;
    DeviceSimulator m_device;
    const HidDeviceId m_attributes;
    bool m_present = true;
    bool m_open = false;
    int m_lastError = 0;
    int m_openRefusal = 0;
    int m_paceMs = 0;
    int m_writes = 0;
    int m_opens = 0;
    std::optional<IoStatus> m_nextWriteStatus;
    std::optional<IoStatus> m_readStatus;
    int m_nextRegistration = 0;
    std::map<int, DeviceChangeHandler> m_handlers;
    FirmwareLoader m_loader;
    bool m_restartDue = false;
    int m_restartMs = 0;
    int m_restarts = 0;
    std::thread m_restart;
    // The restart's notices wait here; a byte in the pipe wakes the event loop.
    std::deque<UINT> m_told;
    int m_toldPipe[2] = {-1, -1};
    std::unique_ptr<ReadWatch> m_toldWatch;
};
