#pragma once
// The window functions on handles run the CWnd member of the window: one way
// to find it and to answer for a handle that names no window.

#include "platform/ui/Wnd.h"

// Runs call(window) for the window of hWnd; FALSE when there is none.
template <class Call>
BOOL WithWindow(HWND hWnd, Call call)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    if (!window)
        return FALSE;
    call(*window);
    return TRUE;
}

// The value call(window) returns, or the fallback when there is no window.
template <class Result, class Call>
Result FromWindow(HWND hWnd, Result fallback, Call call)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    return window ? static_cast<Result>(call(*window)) : fallback;
}
