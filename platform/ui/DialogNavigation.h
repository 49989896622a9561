#pragma once
// The order of a dialog's controls: the template (creation) order, tab stops
// (WS_TABSTOP) and groups (a group starts at a control with WS_GROUP and runs
// to the next one). Child windows with WS_EX_CONTROLPARENT lend their own
// controls to the order of the dialog.

#include <vector>

#include "platform/ui/UiTypes.h"

class WindowHost;

// The controls of the group that the control belongs to, in order.
std::vector<WindowHost*> GroupOf(const WindowHost& control);
// The next (or previous) control with a tab stop that is visible and
// enabled, going round; the control itself when there is no other. With no
// control given, the first one.
WindowHost* NextTabStop(const WindowHost& dialog, const WindowHost* control, bool previous);
// The next (or previous) visible, enabled control of the group, going round.
WindowHost* NextInGroup(const WindowHost& control, bool previous);
