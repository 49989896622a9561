#pragma once
// The window classes the layer brings: the plain window and the standard controls.

#include <deque>

#include "platform/ui/WindowClasses.h"

std::deque<WindowClass> BuiltInWindowClasses();

// One entry per class kind, defined beside its widget.
WindowClass PlainWindowClass();
WindowClass EditWindowClass();
WindowClass UpDownWindowClass();
WindowClass DialogWindowClass();
WindowClass ButtonWindowClass();
WindowClass StaticWindowClass();
WindowClass ComboBoxWindowClass();
WindowClass TabWindowClass();
WindowClass ProgressWindowClass();
WindowClass ListBoxWindowClass();
WindowClass ListViewWindowClass();
WindowClass ToolTipWindowClass();
