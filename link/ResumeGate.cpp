#include "link/ResumeGate.h"

void ResumeGate::MarkAwake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_awake = true;
    m_resumeAsked = false;
}

void ResumeGate::Sleep()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_awake = false;
    m_resumed.wait(lock, [this] { return m_resumeAsked; });
    m_resumeAsked = false;
}

void ResumeGate::Resume()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_awake)
            return;
        m_resumeAsked = true;
    }
    m_resumed.notify_all();
}

bool ResumeGate::IsAwake() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_awake;
}
