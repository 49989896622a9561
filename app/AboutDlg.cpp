/*
 * Fills in the about box's two texts after the base initialisation, once the controls exist to
 * receive them.
 */
#include "app/AboutDlg.h"

#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "res/ShellTemplates.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(g_langChinese ? "帮助" : "About");
    SetDlgItemText(IDC_ABOUT_MODEL_NAME, g_modelName.c_str());
    return TRUE;
}
