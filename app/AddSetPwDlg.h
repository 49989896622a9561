#pragma once
// The access-code gate: a small modal dialog asking for the six-digit access
// code. Its result says whether the code was right or whether the user chose
// the software update instead.

#include "platform/ui/Dialog.h"

class CAdd_Set_PW_Dlg : public CDialog {
public:
    enum Result { RESULT_REFUSED = 0, RESULT_ACCEPTED = 1, RESULT_UPDATE = 2 };

    explicit CAdd_Set_PW_Dlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    int GetResult() const { return m_result; }

protected:
    afx_msg void OnUpgradeButton();
    DECLARE_MESSAGE_MAP()

private:
    int m_result = RESULT_REFUSED;
};
