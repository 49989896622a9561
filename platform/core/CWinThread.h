#pragma once
// Worker threads in the class library's style. The thread starts at once and
// waits at its resume gate while its suspend count is above zero, so one made
// with CREATE_SUSPENDED runs only after ResumeThread. A thread may suspend
// itself; it then waits at the gate until another thread resumes it. The
// creator owns the returned object and deletes it once the thread has ended.

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/KernelObject.h"
#include "platform/core/RuntimeClass.h"

using AFX_THREADPROC = UINT (*)(LPVOID parameter);

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD STILL_ACTIVE = 259;
constexpr int THREAD_PRIORITY_NORMAL = 0;

// Signalled when the thread has ended; holds the exit code.
class ThreadEndObject : public KernelObject {
public:
    void Finish(DWORD exitCode);
    // STILL_ACTIVE while the thread runs.
    DWORD ExitCode() const;

protected:
    bool IsSignalled() const override { return m_ended; }

private:
    bool m_ended = false;
    DWORD m_exitCode = STILL_ACTIVE;
};

class CWinThread : public CObject {
public:
    // Waits for the end of the thread; one still held suspended at its start
    // ends without running. A thread that suspended itself must be resumed and
    // ended first, and a thread never deletes its own object.
    ~CWinThread() override;
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Returns the suspend count before the call; the thread runs when it reaches 0.
    DWORD ResumeThread();
    // Only the thread itself may suspend (it then waits for a resume);
    // returns the count before, or 0xFFFFFFFF when called from another thread.
    DWORD SuspendThread();
    // Priorities have no effect here.
    BOOL SetThreadPriority(int) { return TRUE; }

private:
    friend CWinThread* AfxBeginThread(AFX_THREADPROC, LPVOID, int, UINT, DWORD, void*);
    CWinThread(AFX_THREADPROC procedure, LPVOID parameter, bool suspended);
    void Run();

    AFX_THREADPROC m_procedure;
    LPVOID m_parameter;
    ThreadEndObject m_end;
    std::mutex m_gateMutex;
    std::condition_variable m_gate;
    DWORD m_suspendCount;
    bool m_started = false;
    bool m_cancelled = false;
    std::thread::id m_threadId;
    std::thread m_thread;

public:
    // Waitable: signalled when the thread has ended.
    HANDLE const m_hThread = &m_end;
};

// nullptr when the thread cannot be started. Priority, stack size and security are ignored.
CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD createFlags = 0, void* security = nullptr);
// FALSE for a handle that is not a thread's.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
