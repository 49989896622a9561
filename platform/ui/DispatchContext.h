#pragma once
// The message being handled on the user-interface thread: what Default()
// processes, and the Qt event behind it that the default handling hands back
// to the widget.

#include "platform/ui/UiTypes.h"

class QEvent;
class WindowHost;

struct DispatchFrame {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    QEvent* original;   // null for sent and posted messages
    bool viaViewport;   // the original arrived on a scroll area's viewport
    DispatchFrame* previous;
    bool passedOn = false;  // the original went to the widget already
};

// The innermost message being handled, or null.
const DispatchFrame* CurrentDispatch();

// Whether the button message being handled is a double click: windows that
// handle no double clicks see its second press as a button-down.
bool IsDoubleClick(UINT message);

// Runs the receiver of a window for one message (nested calls stack up).
LRESULT DispatchToWindow(WindowHost& host, UINT message, WPARAM wParam, LPARAM lParam,
                         QEvent* original = nullptr, bool viaViewport = false);

// Hands the Qt event behind the message being handled to the widget's own
// handling (once); false when the message has none, as sent and posted
// messages have none.
bool PassOriginalToWidget(WindowHost& host, UINT message, WPARAM wParam, LPARAM lParam);

// The message loop's way with an input or posted message: the
// PreTranslateMessage walk from the target up its parents, then the dispatch
// unless a window consumed it. Returns false when a window consumed it.
bool PumpMessage(WindowHost& host, UINT message, WPARAM wParam, LPARAM lParam,
                 QEvent* original = nullptr, bool viaViewport = false);
