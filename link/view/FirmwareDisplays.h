#pragma once
// The bar and the status line of the open firmware update dialog, through
// which the view shows the update's progress and stages; null while no such
// dialog is open.
class CGradientProgressCtrl;
class CStatic;

extern CGradientProgressCtrl* g_firmwareProgressBar;
extern CStatic* g_firmwareStatusLine;

// One firmware packet was answered: the bar moves one step and, when text
// names one (a FirmwareStatusText), the status line shows it in the language
// of the moment. Nothing happens while no dialog is open.
void ShowFirmwareProgress(int text);
// The status line shows text (nullptr: it empties), when a dialog is open.
void ShowFirmwareStatus(const char* text);
