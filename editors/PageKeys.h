#pragma once
// Enter and Escape on an editor page only move the focus to the page, so a
// focused numeric edit commits and nothing closes the page.

#include "platform/ui/Wnd.h"

// True when the message was such a key (the focus has then moved).
bool ParkEnterOrEscape(CWnd& page, const MSG& msg);

// The editor pages' filter before the dialog's own: a key-down moves on
// without the dialog's keyboard navigation (true: the page returns FALSE at
// once); a click first moves the focus to the page.
bool PageSkipsDialogKeys(CWnd& page, const MSG& msg);
