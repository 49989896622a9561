#pragma once
// How a control tells its parent: WM_COMMAND with its id and a notification
// code, or WM_NOTIFY with a header.

#include "platform/ui/Notifications.h"

class WindowHost;

// WM_COMMAND(MAKEWPARAM(id, code), handle) to the parent; nothing without one.
void NotifyParent(const WindowHost& control, WORD code);
// WM_NOTIFY to the parent with the header filled in; the parent's answer.
LRESULT NotifyParent(const WindowHost& control, NMHDR& header, UINT code);
