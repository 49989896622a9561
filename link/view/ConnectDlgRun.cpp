/*
 * Runs the dialog and, only after OK, passes the chosen mode and port to TakeComPort.
 */
#include "link/view/ConnectDlgRun.h"

#include "link/view/ConnectDlg.h"
#include "link/view/PortList.h"
#include "model/LinkState.h"

INT_PTR RunConnectDlg(CConnectDlg& dialog)
{
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK)
        TakeComPort(g_linkMode, dialog.GetPortName());
    return result;
}
