#pragma once
// Helpers for the tests of the drop-down buttons: a parent that records the
// choices they post, and the moves and clicks that open and use their list.

#include <vector>

#include "controls/DropWnd.h"
#include "tests/controls/ButtonTestWindows.h"

class ListParent : public ButtonParent {
public:
    // The WM_COMBOBTN_SELECT messages received, in order.
    std::vector<PostedMessage> Choices() const { return Received(WM_COMBOBTN_SELECT); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A press and release at the point of the window's client area.
void ClickAt(CWnd& window, int x, int y);
// The screen rectangle of a window.
CRect ScreenRect(CWnd& window);
// Passes the mouse over the list's entry and clicks it, the cursor inside the popup.
void ChooseEntry(CDropWnd& popup, int index);
