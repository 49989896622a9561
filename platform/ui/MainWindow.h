#pragma once
// The program's main window: the owner of dialogs and boxes that name none.
// The application object installs how to find it.

#include <functional>

#include "platform/ui/UiTypes.h"

class CWnd;
class QWidget;

using MainWindowProvider = std::function<CWnd*()>;

// Installs the provider (an empty function: no main window); returns the one before.
MainWindowProvider SetMainWindowProvider(MainWindowProvider provider);
CWnd* ProgramMainWindow();
// The top-level window a modal window of the owner sits over: the owner's
// top-level window; without an owner the innermost modal dialog running, else
// the main window; null when there is none.
HWND ModalOwner(HWND owner);
// That window's widget.
QWidget* ModalOwnerWidget(HWND owner);
