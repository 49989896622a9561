#pragma once
// Either a new id for the current device or one of the ids a scan found to
// connect to. It changes nothing itself: its caller acts on the results
// after IDOK. Only OK closes it.
#include "controls/ButtonRadio.h"
#include "link/view/LinkDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"

class CDeviceDlg : public CLinkDialog {
public:
    enum Action { ACTION_CHANGE_ID = 0, ACTION_CONNECT = 1 };

    explicit CDeviceDlg(CWnd* parent = nullptr);

    int GetAction() const { return m_action; }
    int GetNewId() const { return m_newId; }
    // 0 when the scan found no device.
    int GetConnectId() const { return m_connectId; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnNewIdChanged();
    afx_msg void OnConnectIdChanged();
    afx_msg void OnActionChanged();
    DECLARE_MESSAGE_MAP()

private:
    void FillIdList();
    void FillConnectList();

    CButton m_okButton;
    CComboBox m_idList;
    CComboBox m_connectList;
    CButtonRadio m_changeRadio;
    CButtonRadio m_connectRadio;
    int m_action = ACTION_CHANGE_ID;
    int m_newId = 0;
    int m_connectId = 0;
};
