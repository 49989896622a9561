#pragma once
// How the main view's Program button runs the program groups dialog.
#include "platform/ui/UiTypes.h"

class CRT6600View;

// Runs the dialog modally over the view; once it has closed no program
// dialog is open (g_programDlg is null again). Returns the dialog's result.
INT_PTR RunProgramDlg(CRT6600View& view);
