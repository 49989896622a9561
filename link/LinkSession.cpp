// The session's parts and its worker.
#include "link/LinkSession.h"

#include "model/FrameBuilders.h"
#include "model/KTV_Data.h"
#include "platform/core/MessagePost.h"

CLinkSession::CLinkSession(const LinkTimings& timings)
    : m_timings(timings), m_worker(m_command, m_timings), m_serialPort(m_command), m_transfers(*this),
      m_drives(*this)
{
    // Looks up m_data at each call, so the data may be set after construction; until then a poll
    // frame is returned.
    m_sources.nextPendingFrame = [this] {
        return m_data ? m_data->NextPendingFrame() : BuildItemFrame(BLOCK_POLL, 0, 0);
    };
    m_worker.SetSources(m_sources);
    m_socket.SetCommand(&m_command);
}

// The notification goes first because its callback uses this session. The worker is then ended
// while the members it refers to still exist.
CLinkSession::~CLinkSession()
{
    m_notification.reset();
    m_worker.StopIoWorker(0);
}

void CLinkSession::SetOwner(HWND owner)
{
    m_owner = owner;
    m_command.SetOwner(owner);
}

// Hands over the whole set of sources again, so the callbacks set earlier are kept.
void CLinkSession::SetFirmwareSource(std::function<void(CKTVCommand&)> queuePackets)
{
    m_sources.queueFirmwarePackets = std::move(queuePackets);
    m_worker.SetSources(m_sources);
}

void CLinkSession::SetReportLog(std::function<void(const HidReport&)> log)
{
    m_sources.logReport = std::move(log);
    m_worker.SetSources(m_sources);
}

void CLinkSession::StartIoWorker() { m_worker.StartIoWorker(); }

int CLinkSession::ResumeIoWorker()
{
    m_worker.ResumeIoWorker();
    m_connected = 1;
    return 1;
}

// Only a pause marks the link as not connected; ending the worker with 0 leaves the mark as it
// was.
int CLinkSession::StopIoWorker(int pause)
{
    const int result = m_worker.StopIoWorker(pause);
    if (pause)
        m_connected = 0;
    return result;
}

void CLinkSession::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    PostMessage(m_owner, message, wParam, lParam);
}
