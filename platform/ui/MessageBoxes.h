#pragma once
// Message boxes: modal, through the layer's modal entry point, returning the
// button pressed (IDOK, IDCANCEL, IDYES, IDNO, ...). A box without a caption
// gets the program's title: the main window's, or before there is one (or
// while it has none) the application's name.

#include "platform/core/CString.h"
#include "platform/ui/UiTypes.h"

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType);

// The caption of boxes that name none.
CString ApplicationTitle();

// Closes the innermost box that is open as if its button `result` was
// pressed; false when no box is open. (A box that closes by itself uses it.)
bool EndOpenMessageBox(int result);

// Makes the message box of platform/core show these boxes: at once on the
// user-interface thread; from another thread the box is handed to the
// user-interface thread and the call returns IDOK without waiting.
void InstallCoreMessageBox();
