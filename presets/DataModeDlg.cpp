/*
 * Binds the dialog to its IDD_DATA_MODE template and leaves all behaviour to CDialog.
 */
#include "presets/DataModeDlg.h"

#include "res/ReportDialogIds.h"

CDataModeDlg::CDataModeDlg(CWnd* pParent) : CDialog(IDD_DATA_MODE, pParent) {}
