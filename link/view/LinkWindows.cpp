#include "link/view/LinkWindows.h"

CDisplayDlg* g_transferBox = nullptr;
CLockDataDlg* g_monitorDlg = nullptr;
CWnd* g_programDlg = nullptr;
CGradientProgressCtrl* g_mainProgressBar = nullptr;
