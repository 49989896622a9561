#include "app/AddSetPwDlg.h"

#include <cstdlib>

#include "model/DefaultPassword.h"
#include "model/LanguageText.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/WndMessageMap.h"
#include "res/PresetRecallTemplates.h"

BEGIN_MESSAGE_MAP(CAdd_Set_PW_Dlg, CDialog)
    ON_BN_CLICKED(IDC_GATE_UPDATE, OnUpgradeButton)
END_MESSAGE_MAP()

namespace {

constexpr int kCodeLength = 6;
constexpr LanguageText kWrongCode{"密码错误!", "Password error!"};

// A code that is no number (an empty entry) never matches.
bool IsAccessCode(const CString& entry)
{
    if (entry.IsEmpty())
        return false;
    char* end = nullptr;
    const long typed = std::strtol(entry.c_str(), &end, 10);
    const long code = std::strtol(g_defaultPassword.c_str(), nullptr, 10);
    return *end == '\0' && typed == code;
}

}  // namespace

CAdd_Set_PW_Dlg::CAdd_Set_PW_Dlg(CWnd* pParent) : CDialog(IDD_ACCESS_GATE, pParent) {}

BOOL CAdd_Set_PW_Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_result = RESULT_REFUSED;
    CWnd* edit = GetDlgItem(IDC_GATE_CODE);
    edit->SendMessage(EM_LIMITTEXT, kCodeLength, 0);
    edit->SetWindowText("");
    return TRUE;
}

void CAdd_Set_PW_Dlg::OnOK()
{
    CString entry;
    GetDlgItemText(IDC_GATE_CODE, entry);
    if (IsAccessCode(entry)) {
        m_result = RESULT_ACCEPTED;
        EndDialog(IDOK);
        return;
    }
    m_result = RESULT_REFUSED;
    AfxMessageBox(kWrongCode.Pick(), MB_OK);
    GetDlgItem(IDC_GATE_CODE)->SetFocus();
}

void CAdd_Set_PW_Dlg::OnUpgradeButton()
{
    m_result = RESULT_UPDATE;
    EndDialog(IDOK);
}
