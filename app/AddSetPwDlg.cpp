/*
 * Asks for an access code and keeps the outcome in m_result, which the owner reads after the
 * dialog has closed. OnInitDialog starts from refused, so cancelling counts as a refusal. Both a
 * right code and the update button end with IDOK, so the dialog's return value alone does not tell
 * them apart.
 */
#include "app/AddSetPwDlg.h"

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

// The entry is compared as text: read as numbers, "0" would match an empty or
// non-numeric setting and "1234" the code "001234". Nothing matches an empty setting.
bool IsAccessCode(const CString& entry) { return !entry.IsEmpty() && entry == g_defaultPassword; }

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
    // A wrong code leaves the dialog open with the entry still in place, ready for another try.
    GetDlgItem(IDC_GATE_CODE)->SetFocus();
}

void CAdd_Set_PW_Dlg::OnUpgradeButton()
{
    m_result = RESULT_UPDATE;
    EndDialog(IDOK);
}
