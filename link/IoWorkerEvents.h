#pragma once
// The events the USB worker waits on. All are manual-reset: a set event stays
// set, so a resumed worker runs exchange after exchange until it is paused or
// ended. When several are set, the lowest index wins (quit before pause
// before firmware before normal).

#include <array>

#include "platform/core/CEvent.h"

enum IoWorkerEvent : int { IO_EV_QUIT = 0, IO_EV_PAUSE = 1, IO_EV_FIRMWARE = 2, IO_EV_NORMAL = 3 };
constexpr int kIoWorkerEventCount = 4;

class IoWorkerEvents {
public:
    void Set(int index) { m_events[index].SetEvent(); }
    void Reset(int index) { m_events[index].ResetEvent(); }
    bool IsSet(int index) const { return WaitForSingleObject(Handle(index), 0) == WAIT_OBJECT_0; }
    void ResetAll();
    HANDLE Handle(int index) const { return m_events[index].m_hObject; }
    // The four handles in index order, for one wait on all of them.
    std::array<HANDLE, kIoWorkerEventCount> Handles() const;

private:
    std::array<CEvent, kIoWorkerEventCount> m_events{CEvent(FALSE, TRUE), CEvent(FALSE, TRUE), CEvent(FALSE, TRUE),
                                                     CEvent(FALSE, TRUE)};
};

extern IoWorkerEvents g_ioWorkerEvents;

// The link event: the firmware writer paces its reports on it, the firmware
// dialog sets it so that a waiting write goes on, and every exchange that ends
// early resets it. Manual-reset.
extern CEvent g_linkEvent;
