#pragma once
// Choosing the link through the connection dialog: what its caller does
// with the choice beyond what the dialog itself sets.
#include "platform/ui/UiTypes.h"

class CConnectDlg;

// Runs the dialog; after IDOK with the COM mode chosen, g_comPortName is the
// device path of the chosen port. Returns the dialog's result.
INT_PTR RunConnectDlg(CConnectDlg& dialog);
