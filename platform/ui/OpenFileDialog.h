#pragma once
// The open-file dialog through the one modal entry point: an answerer (a
// test, say) answers with the chosen path or IDCANCEL.
#include "platform/core/CString.h"

class CWnd;

// The flags of an open-file request.
constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;
constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;

// Asks for one existing file. initialPath: folder, or folder and name (a
// wildcard name is the filter); filter: "description|pattern|...||". The
// chosen path, or an empty text when the user cancels.
CString RunOpenFileDialog(CWnd* owner, const CString& initialPath, const CString& filter, unsigned flags);
