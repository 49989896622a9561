/*
 * Runs a modal box whose result code tells the caller what to do next: IDOK asks for the firmware
 * update, IDCANCEL for nothing. Opening it attaches the controls and then fills in the texts. The
 * language button flips g_langChinese, which the main view shares, and both windows rewrite their
 * texts from it.
 */
#include "app/VersionDlg.h"

#include "app/RT6600View.h"
#include "app/StartupLanguage.h"
#include "link/FirmwareFlags.h"
#include "model/DeviceImage.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WndMessageMap.h"
#include "res/HelpTemplate.h"

namespace {

constexpr const char* kEdition = "HT2.0-ORB(F)";

}  // namespace

CString ShownFirmwareIdentity(const std::array<BYTE, 14>& identity)
{
    const BYTE* text = identity.data() + kIdentityOffset;
    if (text[0] != 'M')
        return "";
    CString shown;
    // The length test comes first, so a text without a zero stops at the limit. The bytes 'M',
    // 'A', '1', ' ', 0 give "FA1 ", which the trim turns into "FA1".
    for (int i = 0; i < kIdentityLength && text[i] != 0; ++i)
        shown += i == 0 ? 'F' : static_cast<char>(text[i]);
    shown.Trim();
    return shown;
}

BEGIN_MESSAGE_MAP(CVersionDlg, CLinkDialog)
    ON_BN_CLICKED(IDC_HELP_FIRMWARE, OnFirmwareUpdate)
    ON_BN_CLICKED(IDC_HELP_QUIT, OnQuit)
    ON_BN_CLICKED(IDC_HELP_LANGUAGE, OnLanguage)
END_MESSAGE_MAP()

CVersionDlg::CVersionDlg(CWnd* parent) : CLinkDialog(IDD_HELP, parent) {}

void CVersionDlg::DoDataExchange(CDataExchange* pDX)
{
    CLinkDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HELP_VERSION, m_version);
    DDX_Control(pDX, IDC_HELP_LINK, m_link);
    DDX_Control(pDX, IDC_HELP_EDITION, m_edition);
    DDX_Control(pDX, IDC_HELP_IDENTITY, m_identity);
    DDX_Control(pDX, IDC_HELP_SPARE, m_spare);
}

BOOL CVersionDlg::OnInitDialog()
{
    // The base call comes first because the controls are attached during it, and the texts set
    // below need them.
    CLinkDialog::OnInitDialog();
    g_firmwareMode = 0;
    SetLanguageTexts();
    m_identity.SetWindowText(ShownFirmwareIdentity(g_firmwareIdentity));
    m_edition.SetWindowText(kEdition);
    return TRUE;
}

BOOL CVersionDlg::PreTranslateMessage(MSG* pMsg)
{
    // No key reaches the dialog manager: Enter and Esc neither confirm nor close.
    if (pMsg->message == WM_KEYDOWN) {
        ParkEnterOrEscape(pMsg);
        // FALSE lets the key go on to the focused control. Since the base call is skipped, Tab and
        // the arrow keys do not move the focus either.
        return FALSE;
    }
    return CLinkDialog::PreTranslateMessage(pMsg);
}

void CVersionDlg::SetLanguageTexts()
{
    if (g_langChinese) {
        SetWindowText("关于");
        SetDlgItemText(IDC_HELP_QUIT, "退出");
        SetDlgItemText(IDC_HELP_FIRMWARE, "设备固件更新");
        SetDlgItemText(IDC_HELP_LANGUAGE, "English");
        return;
    }
    SetWindowText("About");
    SetDlgItemText(IDC_HELP_QUIT, "Quit");
    SetDlgItemText(IDC_HELP_FIRMWARE, "Firmware Update");
    // The button names the language it switches to. The Chinese characters appear only under
    // locale 2052; locale 1028, for example, gets the Latin spelling.
    SetDlgItemText(IDC_HELP_LANGUAGE, g_systemLcid == kChinesePrcLocale ? "中文" : "Chinese");
}

void CVersionDlg::OnFirmwareUpdate() { EndDialog(IDOK); }

void CVersionDlg::OnQuit() { EndDialog(IDCANCEL); }

void CVersionDlg::OnLanguage()
{
    g_langChinese = g_langChinese ? 0 : 1;
    SetLanguageTexts();
    // The delay read-outs carry their unit in the chosen language, so they are formatted again: 48
    // samples change from "1.000MS" to "1.000毫秒".
    if (g_mainView) {
        g_mainView->SetLanguageTexts();
        g_mainView->ShowPositionDelays();
    }
}
