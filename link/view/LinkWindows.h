#pragma once
// The link's windows that the rest of the program reaches.

class CDisplayDlg;
class CLockDataDlg;
class CGradientProgressCtrl;
class CWnd;

// The one transfer box, made by the main view.
extern CDisplayDlg* g_transferBox;
// The one communication monitor, made by the main view.
extern CLockDataDlg* g_monitorDlg;
// The program dialog while it is open, else null: a batch started from it blocks it.
extern CWnd* g_programDlg;
// The main view's transfer bar.
extern CGradientProgressCtrl* g_mainProgressBar;
