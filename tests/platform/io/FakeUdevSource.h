/*
 * Keeps pushed events in a queue and hands them back oldest first. A push sets the wakeup and only
 * taking the last event clears it, so after one of two events is received, a poll on Fd still
 * reports the other.
 */
#pragma once
// A udev event source the test fills; readable while events wait.

#include <deque>

#include "platform/io/IoWakeup.h"
#include "platform/io/UdevEventSource.h"

class FakeUdevSource : public UdevEventSource {
public:
    void Push(const char* action, const char* devNode)
    {
        m_events.push_back({action, devNode});
        m_ready.Set();
    }

    int Fd() const override { return m_ready.Fd(); }

    std::optional<UdevEvent> Receive() override
    {
        if (m_events.empty())
            return std::nullopt;
        UdevEvent event = m_events.front();
        m_events.pop_front();
        if (m_events.empty())
            m_ready.Reset();
        return event;
    }

private:
    std::deque<UdevEvent> m_events;
    IoWakeup m_ready;
};
