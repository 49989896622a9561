#pragma once
// The system settings the program reads, and the broadcast that tells its
// windows one has changed: when a screen's work area changes (a panel
// appears or moves), every top-level window and all the windows in it get
// WM_SETTINGCHANGE with SPI_SETWORKAREA.

#include "platform/ui/WindowMessages.h"

// SPI_GETWORKAREA: the primary screen's area free of panels, into a RECT at
// pvParam. FALSE for other actions.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);
// Sends WM_SETTINGCHANGE (flags in wParam) to every top-level window and its descendants.
void BroadcastSettingChange(UINT flags);
// Starts watching the screens' work areas (the window system does it at start).
void WatchWorkAreas();
