#pragma once
// The cloud window's login page: user name and password, and the login
// button. A login the service accepts holds for the rest of the run and
// turns the window to its upload page.

#include "controls/BitButton.h"
#include "platform/io/InternetSession.h"
#include "platform/ui/CFont.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CLoadingAndUpDownDlg;

class CLoadingDlg : public CDialog {
public:
    // firmwareFolder: the view's firmware folder, read from and written back
    // to the settings around a login.
    explicit CLoadingDlg(CString& firmwareFolder);
    ~CLoadingDlg() override;

    void SetCloudWindow(CLoadingAndUpDownDlg* window) { m_window = window; }
    void FocusUser() { m_userEdit.SetFocus(); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnLogin();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // Tab steps user, password, login button; Enter logs in. True when the key was taken.
    bool OnKeyNavigate(const MSG* msg);
    // Shows the message, empties the edit and gives it the focus.
    void RejectField(CEdit& edit, const char* chinese, const char* english);
    void EmptyBothFields();

    CEdit m_passwordEdit;
    CEdit m_userEdit;
    CBitButton m_loginButton;
    CFont m_editFont;
    CInternetSession m_session;
    CString m_userName;
    CString m_password;  // only while a login runs
    CString& m_firmwareFolder;
    CLoadingAndUpDownDlg* m_window = nullptr;
};
