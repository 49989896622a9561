#pragma once
// The cloud window: a borderless pop-up holding the login page and the upload
// page in one container. The main view keeps one for the whole run and runs
// it modally from its cloud button:
//     m_cloudDlg.RunModal(this);
// The pages' windows are made at each opening and go at each closing; what
// they hold (the user name, the lists) stays in the objects.

#include "cloud/CloudUploadPage.h"
#include "cloud/LoadingDlg.h"
#include "controls/BitButton.h"
#include "controls/EnTabCtrl.h"
#include "platform/ui/Dialog.h"

class CLoadingAndUpDownDlg : public CDialog {
public:
    // firmwareFolder: the view's firmware folder (see CLoadingDlg).
    // uploadPage: the upload page; without one the window closes after a
    // successful login, as there is nothing to show then.
    explicit CLoadingAndUpDownDlg(CString& firmwareFolder, CloudUploadPage* uploadPage = nullptr);
    ~CLoadingAndUpDownDlg() override;

    // Runs the window modally with the parent as its owner.
    INT_PTR RunModal(CWnd* parent);
    // Closes the window as its close button does.
    void Close() { OnCloseButton(); }
    // After an accepted login: the upload page refreshes its lists and takes over.
    void OnLoggedIn();

    CLoadingDlg& LoginPage() { return m_loginPage; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg void OnCloseButton();
    DECLARE_MESSAGE_MAP()

private:
    void FitToContainer(CWnd& page);

    CEnTabCtrl m_container;
    CBitButton m_closeButton;
    CLoadingDlg m_loginPage;
    CloudUploadPage* m_uploadPage;
};
