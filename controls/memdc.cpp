#include "controls/memdc.h"

#include <cassert>

CMemDC::CMemDC(CDC* target, const RECT* rect, bool copyBackground)
    : m_pDC(target), m_bMemDC(!target->IsPrinting())
{
    assert(target != nullptr);
    if (rect)
        m_rect = *rect;
    else
        target->GetClipBox(&m_rect);

    if (m_bMemDC) {
        CreateCompatibleDC(target);
        target->LPtoDP(&m_rect);
        m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height());
        m_oldBitmap = SelectObject(&m_bitmap);
        SetMapMode(target->GetMapMode());
        SetWindowExt(target->GetWindowExt());
        SetViewportExt(target->GetViewportExt());
        target->DPtoLP(&m_rect);
        SetWindowOrg(m_rect.left, m_rect.top);
    } else {
        // The target's own context, shared, never released by this object.
        m_bPrinting = target->m_bPrinting;
        m_hDC = target->m_hDC;
        m_hAttribDC = target->m_hAttribDC;
    }

    if (copyBackground)
        BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), target, m_rect.left, m_rect.top, SRCCOPY);
    else
        FillSolidRect(&m_rect, target->GetBkColor());
}

CMemDC::~CMemDC()
{
    if (m_bMemDC) {
        Flush();
    } else {
        m_hDC = nullptr;
        m_hAttribDC = nullptr;
    }
}

void CMemDC::Flush()
{
    if (!m_bMemDC || m_flushed)
        return;
    m_flushed = true;
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
    SelectObject(m_oldBitmap);
}
