/*
 * Keeps one QBasicTimer per window-chosen id and relies on its destructor to stop the Qt timer
 * when an entry is erased.
 */
#include "platform/ui/WindowTimers.h"

#include <algorithm>

void WindowTimers::Start(QObject* receiver, UINT_PTR id, UINT milliseconds, TIMERPROC proc)
{
    // A running id gets its existing entry back, and QBasicTimer::start stops the old timer first.
    Timer& entry = m_timers[id];
    entry.proc = proc;
    entry.timer.start(static_cast<int>(std::max<UINT>(milliseconds, 10)), receiver);
}

bool WindowTimers::Stop(UINT_PTR id)
{
    return m_timers.erase(id) != 0;
}

void WindowTimers::StopAll()
{
    m_timers.clear();
}

std::optional<WindowTimers::Tick> WindowTimers::Find(int qtTimerId) const
{
    for (const auto& [id, entry] : m_timers) {
        if (entry.timer.timerId() == qtTimerId)
            return Tick{id, entry.proc};
    }
    return std::nullopt;
}
