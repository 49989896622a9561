// CWnd: the colour requests of controls and the records of owner-drawn ones,
// each handled by the parent's map or reflected to the control.

#include "platform/ui/Wnd.h"

#include "platform/ui/CDC.h"

// A parent's WM_CTLCOLOR map entry has the first say, and its answer is returned as it is, even a
// null brush. Failing that, CWnd's own OnCtlColor offers the request to the control and then to
// the default.
LRESULT CWnd::OnColorMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The seven colour messages are consecutive, so the offset is the CTLCOLOR_ number:
    // WM_CTLCOLORSTATIC, 0x0138 - 0x0132, gives 6, CTLCOLOR_STATIC.
    const UINT kind = message - WM_CTLCOLORMSGBOX;
    const MessageCall call{message, wParam, lParam, kind, nullptr};
    LRESULT result = 0;
    if (DispatchMapEntry(WM_CTLCOLOR, 0, call, result))
        return result;
    return reinterpret_cast<LRESULT>(CWnd::OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                      FromHandle(reinterpret_cast<HWND>(lParam)), kind));
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT result = 0;
    // Reflection takes the message from the current dispatch frame, not from these parameters. A
    // window asked about its own colour is skipped, or it would reflect to itself.
    if (pWnd && pWnd != this && ReflectLastMsg(pWnd->m_hWnd, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnOwnerDrawMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const MessageCall call{message, wParam, lParam, static_cast<UINT>(wParam), nullptr};
    LRESULT result = 0;
    if (DispatchMapEntry(message, 0, call, result))
        return;
    // Whatever is not WM_DRAWITEM is read as a measure record, so the two owner-draw messages are
    // the valid input.
    if (message == WM_DRAWITEM)
        CWnd::OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else
        CWnd::OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct && ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // The record names the control by id only.
    CWnd* control = lpMeasureItemStruct ? GetDlgItem(static_cast<int>(lpMeasureItemStruct->CtlID)) : nullptr;
    if (control && ReflectLastMsg(control->m_hWnd))
        return;
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

CDC* CWnd::GetDC()
{
    const HDC dc = ::GetDC(m_hWnd);
    return dc ? CDC::FromHandle(dc) : nullptr;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    // Null is accepted, so a failed GetDC needs no check before its result is released.
    return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0;
}

// Each successful call must be matched by EndPaint with the same structure.
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    const HDC dc = ::BeginPaint(m_hWnd, lpPaint);
    return dc ? CDC::FromHandle(dc) : nullptr;
}

void CWnd::EndPaint(LPPAINTSTRUCT lpPaint)
{
    ::EndPaint(m_hWnd, lpPaint);
}
