/*
 * Pairs each context taken from a window with its release in the destructor; a null window leaves
 * the object without a context.
 */
#include "platform/ui/CPaintDC.h"

#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CClientDC)

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr)
{
    if (HDC dc = m_hWnd ? ::BeginPaint(m_hWnd, &m_ps) : nullptr)
        AttachNew(dc);
}

CPaintDC::~CPaintDC()
{
    // Without a context from BeginPaint there is no paint to end.
    if (m_hDC)
        ::EndPaint(m_hWnd, &m_ps);  // deletes the context, which this object owns
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr)
{
    if (HDC dc = m_hWnd ? ::GetDC(m_hWnd) : nullptr)
        AttachNew(dc);
}

CClientDC::~CClientDC()
{
    if (m_hDC)
        ::ReleaseDC(m_hWnd, m_hDC);
}
