#pragma once
// The device simulator behind the link's HID transport interface, so that
// the worker and the connection run against it as against the real device.
// Install it with InstallHidTransport before the worker starts. The
// simulator is reached only under the transport's lock (WithDevice), because
// the worker talks to it from its own thread.

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/io/HidTransport.h"
#include "tests/support/DeviceSimulator.h"

class SimulatedHidTransport : public HidTransport {
public:
    static constexpr const char* kPath = "/dev/hidraw7";

    // The attributes the simulated device reports.
    void SetDeviceId(const HidDeviceId& id);
    // An absent device is not found, and reports to it fail as Closed.
    void SetPresent(bool present);
    // The device takes one report per this many milliseconds (0: at once).
    void SetReportPace(int milliseconds);
    // The next write, or every read from now, ends with this status.
    void FailNextWrite(IoStatus status);
    void FailReads(std::optional<IoStatus> status);

    // Runs f with the simulator while the worker cannot reach it.
    template <class F>
    auto WithDevice(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(m_device);
    }
    int WritesSeen() const;
    int OpenCount() const;

    // Tells the registered receiver (the link) of a removal or an arrival.
    void Notify(UINT event, const std::string& path = kPath);

    std::string FindDevice(const HidDeviceId& id) override;
    bool Open(const std::string& devicePath) override;
    bool IsOpen() const override;
    void Close() override;
    void Purge() override;
    IoStatus WriteReport(HidOutReport report, int timeoutMs) override;
    IoStatus ReadReport(HidInReport report, int timeoutMs, std::initializer_list<HANDLE> breakOn) override;
    int LastError() const override { return 0; }
    std::unique_ptr<DeviceNotification> RegisterDeviceNotification(DeviceChangeHandler handler) override;

private:
    class Registration;
    // One attempt at a ready report, under the lock.
    std::optional<IoStatus> TryRead(HidInReport report);

    mutable std::mutex m_mutex;
    DeviceSimulator m_device;
    HidDeviceId m_id{0x0483, 0x5750, 0x0200};
    bool m_present = true;
    bool m_open = false;
    int m_openCount = 0;
    int m_writes = 0;
    int m_paceMs = 0;
    std::optional<IoStatus> m_nextWriteStatus;
    std::optional<IoStatus> m_readStatus;
    DeviceChangeHandler m_handler;
};
