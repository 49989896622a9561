/*
 * Passes reports to and from a simulated device, with one mutex guarding the connection state, the
 * scripted failures and the handlers. In loader mode a frame observer marks a restart as due; the
 * read that takes the last pending answer makes the device vanish and starts a thread that tells
 * of the removal, waits and brings the device back. Those notices reach the handlers through a
 * queue and a pipe watched by the event loop, or directly when there is no watch. Handlers run
 * with the mutex released, so they may call back into the transport.
 */
#include "tests/support/SimulatedHidTransport.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "link/FirmwareStages.h"
#include "platform/core/KernelObject.h"
#include "platform/core/TimeSource.h"

// Removes its handler when destroyed. It takes the transport's lock to do so, so it must not be
// destroyed under that lock or after the transport. A notice that has already copied the handlers
// may still call this one afterwards.
class SimulatedHidTransport::Registration : public DeviceNotification {
public:
    Registration(SimulatedHidTransport& transport, int id) : m_transport(transport), m_id(id) {}
    ~Registration() override
    {
        std::lock_guard<std::mutex> lock(m_transport.m_mutex);
        m_transport.m_handlers.erase(m_id);
    }

private:
    SimulatedHidTransport& m_transport;
    int m_id;
};

SimulatedHidTransport::~SimulatedHidTransport()
{
    // The restart thread uses the members and writes to the pipe, so it has to end before either
    // goes.
    if (m_restart.joinable())
        m_restart.join();
    // The watch ends before its descriptor is closed, or the loop could poll a closed or reused
    // number.
    m_toldWatch.reset();
    for (const int fd : m_toldPipe)
        if (fd >= 0)
            close(fd);
}

std::string SimulatedHidTransport::FindDevice(const HidDeviceId& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool match = id.vendorId == m_attributes.vendorId && id.productId == m_attributes.productId &&
                       id.versionNumber == m_attributes.versionNumber;
    return (m_present && match) ? kDevicePath : "";
}

bool SimulatedHidTransport::Open(const std::string& devicePath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool there = m_present && devicePath == kDevicePath;
    m_open = there && m_openRefusal == 0;
    // A missing device gives ENOENT even while a refusal is set. A failed open also leaves a
    // transport that was open closed.
    m_lastError = m_open ? 0 : (there ? m_openRefusal : ENOENT);
    m_opens += m_open ? 1 : 0;
    return m_open;
}

bool SimulatedHidTransport::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

void SimulatedHidTransport::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
}

void SimulatedHidTransport::Purge()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_device.DiscardReplies();
}

IoStatus SimulatedHidTransport::WriteReport(HidOutReport report, int)
{
    int paceMs = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_open) {
            m_lastError = EBADF;
            return IoStatus::Failed;
        }
        // The exchange empties the slot, so the status meets a single write, which is neither
        // paced nor counted. A write on a closed transport returns earlier and leaves the status
        // waiting.
        if (const auto status = std::exchange(m_nextWriteStatus, std::nullopt))
            return *status;
        paceMs = m_paceMs;
    }
    // The device's endpoint takes one report per interval.
    if (paceMs > 0)
        Sleep(static_cast<DWORD>(paceMs));
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_writes;
    m_device.WriteReport(report);
    return IoStatus::Done;
}

bool SimulatedHidTransport::TakeReport(HidInReport report)
{
    HidReport ready;
    if (!m_device.ReadReport(ready))
        return false;
    std::copy(ready.begin(), ready.end(), report.begin());
    return true;
}

IoStatus SimulatedHidTransport::ReadReport(HidInReport report, int timeoutMs, std::initializer_list<HANDLE> breakOn)
{
    const DWORD start = GetTickCount();
    // Each round looks at the break events, then the device, then the clock. A set event thus wins
    // over a ready report, and a time limit of 0 still gets one try.
    for (;;) {
        if (std::any_of(breakOn.begin(), breakOn.end(), [](HANDLE h) { return WaitForSingleObject(h, 0) == WAIT_OBJECT_0; }))
            return IoStatus::Interrupted;
        bool taken = false;
        bool restarting = false;
        int restartMs = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_open) {
                m_lastError = EBADF;
                // Closed means the device is gone; Failed means it is there but not open.
                return m_present ? IoStatus::Failed : IoStatus::Closed;
            }
            if (m_readStatus)
                return *m_readStatus;
            taken = TakeReport(report);
            // Taking the report and leaving happen under one lock. This read still returns Done
            // with its report; the next one finds the device closed.
            restarting = taken && LeaveForRestart();
            restartMs = m_restartMs;
        }
        if (restarting) {
            // The notices must not be given under the lock: their handlers call back.
            if (m_restart.joinable())
                m_restart.join();
            m_restart = std::thread([this, restartMs] { RunRestart(restartMs); });
        }
        if (taken)
            return IoStatus::Done;
        // The unsigned difference survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 it
        // gives 32 ms.
        if (GetTickCount() - start >= static_cast<DWORD>(std::max(timeoutMs, 0)))
            return IoStatus::TimedOut;
        Sleep(1);
    }
}

void SimulatedHidTransport::EnterLoaderMode(int restartMs)
{
    // The pipe is made once and reused by later calls. It must not block, since DeliverTold reads
    // until nothing is left.
    if (m_toldPipe[0] < 0 && pipe2(m_toldPipe, O_CLOEXEC | O_NONBLOCK) == 0)
        m_toldWatch = WatchReadable(m_toldPipe[0], [this] { DeliverTold(); });
    std::lock_guard<std::mutex> lock(m_mutex);
    m_restartMs = restartMs;
    // The device calls this under the lock, from the write that brought the frame.
    m_device.SetFrameObserver([this](const ReceivedRequest& frame) {
        // Locking m_mutex here would lock it twice on one thread; the writer's lock already covers
        // m_restartDue.
        m_loader.Take(frame);
        if (frame.header.blockType == BLOCK_SYSTEM && frame.header.channel == FW_ENTER)
            m_restartDue = true;
    });
}

bool SimulatedHidTransport::LeaveForRestart()
{
    // While a reply is pending the device stays, so that the host can read the answer to its end.
    if (!m_restartDue || m_device.HasPendingReply())
        return false;
    m_restartDue = false;
    m_present = false;
    m_open = false;
    ++m_restarts;
    return true;
}

void SimulatedHidTransport::RunRestart(int restartMs)
{
    Tell(DBT_DEVICEREMOVECOMPLETE);
    Sleep(static_cast<DWORD>(restartMs));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Presence is restored before the arrival is told, so a handler that looks for the device
        // at once finds it. It stays closed until the host opens it again.
        m_present = true;
    }
    Tell(DBT_DEVICEARRIVAL);
}

void SimulatedHidTransport::Tell(UINT event)
{
    if (!m_toldWatch) {
        Notify(event);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_told.push_back(event);
    }
    const char wake = 1;
    // The event is queued before the byte is written, so the woken loop finds it. A full pipe does
    // no harm: the bytes in it already wake the loop, which takes the whole queue.
    [[maybe_unused]] const ssize_t written = write(m_toldPipe[1], &wake, 1);
}

void SimulatedHidTransport::DeliverTold()
{
    char drained[16];
    // The pipe is drained before the queue is taken. In the other order, an event queued in
    // between could lose its wake-up byte and be left waiting.
    while (read(m_toldPipe[0], drained, sizeof drained) > 0) {
    }
    std::deque<UINT> told;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        told.swap(m_told);
    }
    for (const UINT event : told)
        Notify(event);
}

int SimulatedHidTransport::Restarts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_restarts;
}

int SimulatedHidTransport::LastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

std::unique_ptr<DeviceNotification> SimulatedHidTransport::RegisterDeviceNotification(DeviceChangeHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Numbers are not reused, so ending an old registration cannot erase a newer handler.
    const int id = m_nextRegistration++;
    m_handlers[id] = std::move(handler);
    return std::make_unique<Registration>(*this, id);
}

void SimulatedHidTransport::Arrive()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_present = true;
    }
    Notify(DBT_DEVICEARRIVAL);
}

void SimulatedHidTransport::Remove()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_present = false;
        m_open = false;
    }
    Notify(DBT_DEVICEREMOVECOMPLETE);
}

void SimulatedHidTransport::SetReportPace(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paceMs = milliseconds;
}

void SimulatedHidTransport::FailNextWrite(IoStatus status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextWriteStatus = status;
}

void SimulatedHidTransport::FailReads(std::optional<IoStatus> status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readStatus = status;
}

void SimulatedHidTransport::RefuseOpens(int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openRefusal = error;
}

int SimulatedHidTransport::WritesSeen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

int SimulatedHidTransport::OpenCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opens;
}

void SimulatedHidTransport::Notify(UINT event, const std::string& devicePath)
{
    std::vector<DeviceChangeHandler> handlers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Calling from a copy lets a handler register, unregister or open the device without a
        // deadlock or a broken iteration.
        for (const auto& entry : m_handlers) handlers.push_back(entry.second);
    }
    for (const DeviceChangeHandler& handler : handlers) handler(event, devicePath);
}
