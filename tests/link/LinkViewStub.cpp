#include "tests/link/LinkViewStub.h"

#include <chrono>

#include "link/FirmwareDone.h"
#include "link/LinkMessages.h"

LinkViewStub::LinkViewStub(CLinkSession& session) : m_session(session)
{
    m_previous = SetMessagePoster([this](HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back({target, message, wParam, lParam});
        }
        m_arrived.notify_all();
        return true;
    });
}

LinkViewStub::~LinkViewStub() { SetMessagePoster(m_previous); }

bool LinkViewStub::PumpUntil(const std::function<bool()>& condition, int limitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        std::vector<PostedMessage> batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_arrived.wait_for(lock, std::chrono::milliseconds(1), [this] { return !m_queue.empty(); });
            batch.swap(m_queue);
        }
        for (const PostedMessage& message : batch)
            Handle(message);
        m_watches.Pump(0);
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    }
}

void LinkViewStub::PumpFor(int ms) { PumpUntil([] { return false; }, ms); }

std::vector<PostedMessage> LinkViewStub::Handled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_handled;
}

int LinkViewStub::Count(UINT message) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (const PostedMessage& m : m_handled)
        count += m.message == message ? 1 : 0;
    return count;
}

void LinkViewStub::Handle(const PostedMessage& message)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_handled.push_back(message);
    }
    if (message.target != Window())
        return;
    CBulkTransfers& transfers = m_session.GetTransfers();
    switch (message.message) {
    case WM_LINK_FIRMWARE_ID:
        m_session.OnFirmwareIdentity();
        break;
    case WM_LINK_FAILED:
        m_session.OnLinkFailed();
        break;
    case WM_LINK_FIRMWARE_REQUIRED:
        m_session.OnFirmwareRequired();
        break;
    case WM_LINK_PRESET_RECEIVED:
        transfers.OnPresetReceived(static_cast<int>(message.wParam));
        break;
    case WM_LINK_ALL_PRESETS_RECEIVED:
        transfers.OnAllPresetsReceived();
        break;
    case WM_LINK_EFFECT_GROUP_RECEIVED:
        transfers.OnEffectReceived();
        break;
    case WM_LINK_TRANSFER_DONE:
        transfers.OnTransferDone();
        break;
    case WM_LINK_FIRMWARE_DONE:
        FinishFirmwareUpdate(message.lParam, m_session);
        break;
    default:
        break;
    }
}
