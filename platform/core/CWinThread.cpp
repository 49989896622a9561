#include "platform/core/CWinThread.h"

#include <system_error>

void ThreadEndObject::Finish(DWORD exitCode)
{
    std::lock_guard<std::mutex> lock(StateLock());
    m_exitCode = exitCode;
    m_ended = true;
    ReleaseWaiters();
}

DWORD ThreadEndObject::ExitCode() const
{
    std::lock_guard<std::mutex> lock(StateLock());
    return m_exitCode;
}

CWinThread::CWinThread(AFX_THREADPROC procedure, LPVOID parameter, bool suspended)
    : m_procedure(procedure), m_parameter(parameter), m_suspendCount(suspended ? 1 : 0)
{
    m_thread = std::thread([this] { Run(); });
}

CWinThread::~CWinThread()
{
    {
        std::lock_guard<std::mutex> lock(m_gateMutex);
        if (!m_started && m_suspendCount > 0)
            m_cancelled = true;
    }
    m_gate.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CWinThread::Run()
{
    {
        std::unique_lock<std::mutex> lock(m_gateMutex);
        m_threadId = std::this_thread::get_id();
        m_gate.wait(lock, [this] { return m_suspendCount == 0 || m_cancelled; });
        if (m_cancelled) {
            lock.unlock();
            m_end.Finish(0);
            return;
        }
        m_started = true;
    }
    m_end.Finish(m_procedure(m_parameter));
}

DWORD CWinThread::ResumeThread()
{
    std::lock_guard<std::mutex> lock(m_gateMutex);
    const DWORD before = m_suspendCount;
    if (m_suspendCount > 0 && --m_suspendCount == 0)
        m_gate.notify_all();
    return before;
}

DWORD CWinThread::SuspendThread()
{
    std::unique_lock<std::mutex> lock(m_gateMutex);
    if (std::this_thread::get_id() != m_threadId)
        return 0xFFFFFFFF;
    const DWORD before = m_suspendCount++;
    m_gate.wait(lock, [this] { return m_suspendCount == 0; });
    return before;
}

CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter, int, UINT, DWORD createFlags, void*)
{
    if (!procedure)
        return nullptr;
    try {
        return new CWinThread(procedure, parameter, (createFlags & CREATE_SUSPENDED) != 0);
    } catch (const std::system_error&) {
        return nullptr;
    }
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode)
{
    const auto* end = thread && thread != INVALID_HANDLE_VALUE ? dynamic_cast<const ThreadEndObject*>(thread) : nullptr;
    if (!end || !exitCode)
        return FALSE;
    *exitCode = end->ExitCode();
    return TRUE;
}
