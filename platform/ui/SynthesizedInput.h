#pragma once
// Input messages that a program sends to a window itself (a button sending
// itself a button-down, an edit typing a blank) reach the widget's own
// handling as the matching Qt events.

#include "platform/ui/UiTypes.h"

class WindowHost;

// False for messages that are not mouse buttons, moves or characters.
bool PassSynthesizedInput(WindowHost& host, UINT message, WPARAM wParam, LPARAM lParam);
