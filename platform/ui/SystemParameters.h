#pragma once
// The system settings the program asks for: the work area, the part of the
// primary screen that windows may cover (without the desktop's panels).

#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

// SPI_GETWORKAREA writes the work area in screen coordinates to the RECT at
// pvParam; FALSE for any other action, a null pointer or no screen.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);
