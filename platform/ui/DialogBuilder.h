#pragma once
// Building a dialog's window from its template: the dialog (a child of its
// parent, or a pop-up owned by it, or by the main window when none is given)
// at the template's size in dialog units, then every control in template
// order, each with the template's font, the earlier ones on top (as the
// dialog manager stacks them), and a combo box's items. The dialog's
// WM_INITDIALOG is the caller's to send.

#include "platform/ui/UiTypes.h"
#include "res/DialogTemplate.h"

class CWnd;

// Creates `object`'s window from the template; false when it cannot be made.
bool BuildDialogWindow(CWnd& object, const DialogTemplate& dialog, CWnd* parent);

// The window class of a template control.
const char* ControlClassName(ControlKind kind);
