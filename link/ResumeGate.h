#pragma once
// Where the USB worker waits while it is paused. The worker marks itself
// asleep and then waits here; a resume that comes at any moment after the
// mark is kept until the worker takes it, so it cannot be lost between the
// mark and the wait (a thread resume that finds the thread still running is).

#include <condition_variable>
#include <mutex>

class ResumeGate {
public:
    // Worker: awake again; a resume asked for before this is spent.
    void MarkAwake();
    // Worker: asleep until the next resume.
    void Sleep();
    // Any thread: wakes a worker that has marked itself asleep; nothing for
    // one that is awake.
    void Resume();
    bool IsAwake() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_resumed;
    bool m_awake = false;
    bool m_resumeAsked = false;
};
