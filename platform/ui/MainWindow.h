#pragma once
// The program's main window: the owner of dialogs and boxes that name none.
// The application object installs how to find it.

#include <functional>

class CWnd;

using MainWindowProvider = std::function<CWnd*()>;

// Installs the provider (an empty function: no main window); returns the one before.
MainWindowProvider SetMainWindowProvider(MainWindowProvider provider);
CWnd* ProgramMainWindow();
