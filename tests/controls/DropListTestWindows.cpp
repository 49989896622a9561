#include "tests/controls/DropListTestWindows.h"

LRESULT ListParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMBOBTN_SELECT)
        received.push_back({message, wParam, lParam});
    return ButtonParent::WindowProc(message, wParam, lParam);
}

void ClickAt(CWnd& window, int x, int y)
{
    window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    window.SendMessage(WM_LBUTTONUP, 0, At(x, y));
    ProcessEvents();
}

CRect ScreenRect(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

void ChooseEntry(CDropWnd& popup, int index)
{
    CDropListBox& list = popup.List();
    const int y = index * list.GetItemHeight(0) + list.GetItemHeight(0) / 2;
    const CRect inside = ScreenRect(popup);
    SetCursorPos(inside.left + 3, inside.top + y);
    list.SendMessage(WM_MOUSEMOVE, 0, At(3, y));
    ClickAt(list, 3, y);
}
