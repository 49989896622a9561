#pragma once
// The bar and the status line of the open firmware update dialog, through
// which the view shows the update's progress and stages; null while no such
// dialog is open.
class CGradientProgressCtrl;
class CStatic;

extern CGradientProgressCtrl* g_firmwareProgressBar;
extern CStatic* g_firmwareStatusLine;
