#pragma once
// Cursor handles. A handle stands for one cursor picture; SetCursor shows it
// over the window that is answering WM_SETCURSOR (or else the window under
// the mouse). A null handle shows no cursor at all.

#include "platform/ui/UiTypes.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;

// The system cursors, as the resource names LoadCursor takes.
#define MAKEINTRESOURCE(id) (reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id))))
inline bool IS_INTRESOURCE(LPCTSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)

// A system cursor by its IDC_ name, or one of the program's cursors by its
// resource id; null for an unknown one. There is one module, so the
// instance handle does not matter.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
// Shows the cursor; returns the one shown before.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
// Cursors are shared pictures: a copy is the same handle.
HCURSOR CopyCursor(HCURSOR hCursor);
BOOL DestroyCursor(HCURSOR hCursor);
