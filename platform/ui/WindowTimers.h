#pragma once
// A window's timers by id. Setting a running id restarts it; a timer fires
// as one WM_TIMER at a time (Qt never queues a second tick), inside modal
// loops too, and dies with its window.

#include <QBasicTimer>

#include <map>
#include <optional>

#include "platform/ui/UiTypes.h"

class QObject;

class WindowTimers {
public:
    // Periods below 10 ms are raised to 10 ms, as the system does.
    void Start(QObject* receiver, UINT_PTR id, UINT milliseconds, TIMERPROC proc);
    bool Stop(UINT_PTR id);
    void StopAll();

    struct Tick {
        UINT_PTR id;
        TIMERPROC proc;
    };
    // The timer behind a Qt timer event, if it is one of these.
    std::optional<Tick> Find(int qtTimerId) const;

private:
    struct Timer {
        QBasicTimer timer;
        TIMERPROC proc = nullptr;
    };
    std::map<UINT_PTR, Timer> m_timers;
};
