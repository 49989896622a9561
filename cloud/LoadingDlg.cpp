#include "cloud/LoadingDlg.h"

#include "cloud/CloudFailureTexts.h"
#include "cloud/CloudFont.h"
#include "cloud/CloudLanguage.h"
#include "cloud/CloudLogin.h"
#include "cloud/CloudLoginState.h"
#include "cloud/CloudServer.h"
#include "cloud/LoadingAndUpDownDlg.h"
#include "cloud/PaintBitmap.h"
#include "link/FirmwareSettings.h"
#include "model/NameFields.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "platform/io/InternetException.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WndMessageMap.h"
#include "res/CloudDialogIds.h"

namespace {

constexpr int kMaxFieldChars = 100;
constexpr LanguageText kLoginRefused{"用户名或密码错误", "Wrong user name or password"};

}  // namespace

BEGIN_MESSAGE_MAP(CLoadingDlg, CDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_CLOUD_LOGIN, OnLogin)
END_MESSAGE_MAP()

CLoadingDlg::CLoadingDlg(CString& firmwareFolder)
    : CDialog(IDD_CLOUD_LOGIN), m_session(kCloudAgent), m_firmwareFolder(firmwareFolder)
{
}

CLoadingDlg::~CLoadingDlg() = default;

void CLoadingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOUD_PASSWORD, m_passwordEdit);
    DDX_Control(pDX, IDC_CLOUD_USER, m_userEdit);
    DDX_Control(pDX, IDC_CLOUD_LOGIN, m_loginButton);
}

BOOL CLoadingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetLanguageBitmaps(m_loginButton, IDB_CLOUD_LOGIN_CN, IDB_CLOUD_LOGIN_LIT_CN, IDB_CLOUD_LOGIN_EN,
                       IDB_CLOUD_LOGIN_LIT_EN);
    CreateCloudFont(m_editFont);
    for (CEdit* edit : {&m_userEdit, &m_passwordEdit}) {
        edit->SetFont(&m_editFont);
        edit->LimitText(kMaxFieldChars);
    }
    LoadFirmwareSettings(g_firmwarePath, m_firmwareFolder);
    if (!g_cloudUserName.IsEmpty())
        m_userEdit.SetWindowText(g_cloudUserName);
    return TRUE;
}

void CLoadingDlg::OnPaint()
{
    PaintBitmapAtOrigin(*this, g_langChinese ? IDB_CLOUD_LOGIN_PAGE_CN : IDB_CLOUD_LOGIN_PAGE_EN);
}

BOOL CLoadingDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CDialog::PreTranslateMessage(pMsg);
    return OnKeyNavigate(pMsg) ? TRUE : FALSE;
}

bool CLoadingDlg::OnKeyNavigate(const MSG* msg)
{
    if (msg->wParam == VK_RETURN) {
        OnLogin();
        return true;
    }
    if (msg->wParam != VK_TAB)
        return false;
    const CWnd* focus = CWnd::GetFocus();
    if (focus == &m_userEdit)
        m_passwordEdit.SetFocus();
    else if (focus == &m_passwordEdit)
        m_loginButton.SetFocus();
    else
        m_userEdit.SetFocus();
    return true;
}

void CLoadingDlg::OnLogin()
{
    m_userEdit.GetWindowText(m_userName);
    if (IsBlankText(m_userName)) {
        RejectField(m_userEdit, "用户名不能为空", "The user name cannot be empty");
        return;
    }
    m_passwordEdit.GetWindowText(m_password);
    if (IsBlankText(m_password)) {
        RejectField(m_passwordEdit, "登录密码不能为空", "Login password can not be empty");
        return;
    }
    LoginOutcome outcome;
    try {
        outcome = RunCloudLogin(m_session, m_userName, m_password);
    } catch (const CInternetException& e) {
        m_password.Empty();
        AfxMessageBox(e.GetErrorMessage());
        return;
    }
    m_password.Empty();
    switch (outcome) {
    case LoginOutcome::NoConnection:
        AfxMessageBox(kNoServerConnection.Pick());
        return;
    case LoginOutcome::NoRequest:
        AfxMessageBox(kNoNetworkAddress.Pick());
        return;
    case LoginOutcome::BadStatus:
    case LoginOutcome::Unreadable:
        g_cloudLoggedIn = 0;
        return;
    case LoginOutcome::Refused:
        g_cloudLoggedIn = 0;
        AfxMessageBox(kLoginRefused.Pick());
        EmptyBothFields();
        return;
    case LoginOutcome::Accepted:
        g_cloudLoggedIn = 1;
        SaveFirmwareSettings(g_firmwarePath, m_firmwareFolder);
        if (m_window)
            m_window->OnLoggedIn();
        return;
    }
}

void CLoadingDlg::RejectField(CEdit& edit, const char* chinese, const char* english)
{
    AfxMessageBox(ByLanguage(chinese, english));
    edit.SetWindowText("");
    edit.SetFocus();
}

void CLoadingDlg::EmptyBothFields()
{
    m_passwordEdit.SetWindowText("");
    m_userEdit.SetWindowText("");
    m_userEdit.SetFocus();
}
