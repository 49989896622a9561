#pragma once
// Code below the windows (model, link) shows its message boxes through this one
// function. The window layer installs the real box; tests install a recorder.
// It may be called from any thread: the installed box is responsible for
// handing the box to the user-interface thread (and then returns without waiting).

#include <functional>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

using MessageBoxFunction = std::function<int(const CString& text, const CString& caption, UINT type)>;

// Shows a box and returns the button pressed (IDOK, IDYES, ...). Without a box
// installed the text goes to standard error and IDOK is returned.
int CoreMessageBox(const CString& text, UINT type = MB_OK, const CString& caption = CString());

// Installs a box (an empty function restores the default); returns the one before.
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction box);
