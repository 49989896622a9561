#pragma once
// The file a print job prints into when the printer writes a file (a PDF here).

#include "platform/core/CString.h"

// Asks with the save dialog; false when the user cancels.
bool ChoosePrintToFilePath(CString& path);
