#pragma once
// Opening a document or an address with the desktop's handler. Tests (and
// a machine without a desktop) install an opener instead.

#include <functional>

#include "platform/core/CString.h"
#include "platform/ui/UiTypes.h"

// Opens the text (a path or an address); true when it was handed on.
using ShellOpener = std::function<bool(const CString& target)>;

// Installs the opener (an empty function restores the desktop's); returns the one before.
ShellOpener SetShellOpener(ShellOpener opener);

// Only the "open" verb (or none) opens; an empty file opens nothing. Above 32
// when it was handed on, else 2 (no such file) or 31 (no handler).
HINSTANCE ShellExecute(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters, LPCTSTR lpDirectory,
                       int nShowCmd);
inline HINSTANCE ShellExecuteA(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters,
                               LPCTSTR lpDirectory, int nShowCmd)
{
    return ShellExecute(hwnd, lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd);
}
