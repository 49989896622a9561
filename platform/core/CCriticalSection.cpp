#include "platform/core/CCriticalSection.h"

BOOL CCriticalSection::Lock(DWORD)
{
    m_mutex.lock();
    m_owner = std::this_thread::get_id();
    ++m_depth;
    return TRUE;
}

BOOL CCriticalSection::Unlock()
{
    if (m_owner != std::this_thread::get_id())
        return FALSE;
    if (--m_depth == 0)
        m_owner = std::thread::id();
    m_mutex.unlock();
    return TRUE;
}
