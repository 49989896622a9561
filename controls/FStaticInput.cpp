// The graph's mouse input: the drag cursor, grabbing and releasing handles,
// and the throttled change notification.

#include "controls/FStatic.h"

namespace {

bool IsDraggingAny(const CFilter& filter)
{
    return filter.IsDragging(CFilter::HANDLE_MAIN) || filter.IsDragging(CFilter::HANDLE_LEFT) ||
           filter.IsDragging(CFilter::HANDLE_RIGHT);
}

void ClearHandle(CFilter& filter, CFilter::Handle handle)
{
    filter.SetHover(handle, 0);
    filter.SetDragging(handle, 0);
}

}  // namespace

// The size-all cursor; where the system has none, its hand stands in.
void CFStatic::LoadDragCursor()
{
    if (m_dragCursor)
        return;
    m_dragCursor = LoadCursor(nullptr, IDC_SIZEALL);
    if (!m_dragCursor)
        m_dragCursor = CopyCursor(LoadCursor(nullptr, IDC_HAND));
}

BOOL CFStatic::OnSetCursor(CWnd*, UINT, UINT)
{
    SetCursor(m_overHandle && m_dragCursor ? m_dragCursor : LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

void CFStatic::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    SetCapture();
    if (InEditingMode())
        BeginHandleDrag(point);
    Default();
}

void CFStatic::OnMouseMove(UINT nFlags, CPoint point)
{
    // A button-up that went elsewhere ends the drag as soon as the button is
    // seen released, so that the band stops following the pointer.
    if (!(nFlags & MK_LBUTTON)) {
        if (GetCapture() == this)
            ReleaseCapture();
        EndLostDrag();
    }
    if (EditsAllowed())
        TrackHandles(point);
    Default();
}

void CFStatic::OnLButtonUp(UINT, CPoint)
{
    ReleaseCapture();
    if (InEditingMode())
        EndHandleDrag();
    Default();
}

// Losing the capture (to another window, or by hiding) ends a drag too.
void CFStatic::OnCaptureChanged(CWnd*)
{
    EndLostDrag();
    Default();
}

void CFStatic::EndLostDrag()
{
    if (m_hovered && IsDraggingAny(*m_hovered) && InEditingMode())
        EndHandleDrag();
}

void CFStatic::BeginHandleDrag(CPoint point)
{
    if (!m_overHandle || !m_hovered)
        return;
    CFilter& band = *m_hovered;
    if (band.IsHover(CFilter::HANDLE_MAIN)) {
        band.SetDragging(CFilter::HANDLE_MAIN, 1);
        band.BeginDrag(point);
        return;
    }
    // Only a parametric band has a bandwidth to drag.
    if (band.GetType() != FILTER_PEQ)
        return;
    for (CFilter::Handle side : {CFilter::HANDLE_LEFT, CFilter::HANDLE_RIGHT}) {
        if (band.IsHover(side)) {
            band.SetDragging(side, 1);
            band.BeginBandwidthDrag(point);
            return;
        }
    }
}

// The dirty flag stays for the timer.
void CFStatic::EndHandleDrag()
{
    if (!m_hovered)
        return;
    CFilter& band = *m_hovered;
    if (band.IsHover(CFilter::HANDLE_MAIN)) {
        for (CFilter::Handle handle : {CFilter::HANDLE_MAIN, CFilter::HANDLE_LEFT, CFilter::HANDLE_RIGHT})
            ClearHandle(band, handle);
        m_overHandle = 0;
        return;
    }
    for (CFilter::Handle side : {CFilter::HANDLE_LEFT, CFilter::HANDLE_RIGHT}) {
        if (band.IsHover(side)) {
            ClearHandle(band, side);
            m_overHandle = 0;
        }
    }
}

// At most one notification per tick, and none while nothing changed.
void CFStatic::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TIMER_GRAPH_NOTIFY || !m_dirty || !m_notify || !::IsWindow(m_notify->GetSafeHwnd()))
        return;
    m_dirty = 0;
    m_notify->PostMessage(WM_GRAPH_CHANGED, static_cast<WPARAM>(m_report), static_cast<LPARAM>(m_graphId));
}
