#include "tests/cloud/CloudWindowFixture.h"

#include "cloud/CloudLoginState.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "platform/core/Profile.h"
#include "platform/ui/ButtonMessages.h"
#include "res/CloudDialogIds.h"
#include "tests/platform/ui/ModalAnswers.h"

namespace {

constexpr int kSoundNameId = 2284;

const DialogControl kPageControls[] = {
    {ControlKind::Edit, kSoundNameId, "", 10, 10, 100, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP},
};
const DialogTemplate kPageTemplate{
    IDD_CLOUD_UPLOAD, 0, 0, 700, 380, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, "", "Arial", 7, kPageControls};

}  // namespace

RecordingUploadPage::RecordingUploadPage() : m_page(kPageTemplate) {}

BOOL RecordingUploadPage::CreatePage(CWnd* container, CLoadingAndUpDownDlg* owner)
{
    window = owner;
    calls.push_back("create");
    return m_page.CreateIndirect(&kPageTemplate, container);
}

void RecordingUploadPage::FocusSoundName() { m_page.GetDlgItem(kSoundNameId)->SetFocus(); }

CloudWindowTest::CloudWindowTest()
{
    SetProfileKey("Test Key", "Test Program");
    WriteProfileString("Cloud", "Server", "127.0.0.1");
    WriteProfileInt("Cloud", "Port", m_server.Port());
    g_cloudLoggedIn = 0;
    g_cloudUserName.Empty();
    g_langChinese = 0;
}

CloudWindowTest::~CloudWindowTest()
{
    g_cloudLoggedIn = 0;
    g_cloudUserName.Empty();
    g_langChinese = 0;
    SetProfileKey(nullptr, nullptr);
}

INT_PTR CloudWindowTest::Run(CLoadingAndUpDownDlg& window, const std::function<int(CLoadingAndUpDownDlg&)>& drive)
{
    ScopedAnswerer answerer([&](const ModalRequest& request) {
        if (request.kind == ModalKind::MessageBox) {
            m_boxes.emplace_back(request.text.c_str());
            return ModalAnswer::Button(IDOK);
        }
        if (request.kind == ModalKind::OpenFile) {
            m_fileRequests.push_back(request);
            if (m_fileAnswers.empty())
                return ModalAnswer::Button(IDCANCEL);
            const CString path = m_fileAnswers.front();
            m_fileAnswers.erase(m_fileAnswers.begin());
            return ModalAnswer::Paths({path});
        }
        return ModalAnswer::Button(drive(window));
    });
    return window.RunModal(nullptr);
}

CString CloudWindowTest::UserText(CLoadingAndUpDownDlg& window) const
{
    CString text;
    window.LoginPage().GetDlgItemText(IDC_CLOUD_USER, text);
    return text;
}

CString CloudWindowTest::PasswordText(CLoadingAndUpDownDlg& window) const
{
    CString text;
    window.LoginPage().GetDlgItemText(IDC_CLOUD_PASSWORD, text);
    return text;
}

void CloudWindowTest::Type(CLoadingAndUpDownDlg& window, const char* user, const char* password) const
{
    window.LoginPage().SetDlgItemText(IDC_CLOUD_USER, user);
    window.LoginPage().SetDlgItemText(IDC_CLOUD_PASSWORD, password);
}

void CloudWindowTest::ClickLogin(CLoadingAndUpDownDlg& window) const
{
    CDialog& page = window.LoginPage();
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLOUD_LOGIN, BN_CLICKED),
                     reinterpret_cast<LPARAM>(page.GetDlgItem(IDC_CLOUD_LOGIN)->m_hWnd));
}
