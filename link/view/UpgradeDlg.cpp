#include "link/view/UpgradeDlg.h"

#include "link/FirmwareFlags.h"
#include "link/FirmwareUpdate.h"
#include "link/IoWorkerEvents.h"
#include "link/LinkSession.h"
#include "link/view/ChooseFirmwareFile.h"
#include "link/view/FirmwareDisplays.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WndMessageMap.h"
#include "res/LinkDialogIds.h"

namespace {

constexpr COLORREF kStatusColor = RGB(255, 0, 0);
constexpr int kDialogWidth = 385;
constexpr int kDialogHeight = 220;

}  // namespace

BEGIN_MESSAGE_MAP(CUpgradeDlg, CLinkDialog)
    ON_BN_CLICKED(IDC_UPGRADE_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_UPGRADE_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_UPGRADE_QUIT, OnQuit)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CUpgradeDlg::CUpgradeDlg(CLinkSession& session, FirmwareUpdate& update, CString& firmwareFolder, CWnd* parent)
    : CLinkDialog(IDD_UPGRADE, parent), m_session(session), m_update(update), m_firmwareFolder(firmwareFolder)
{
}

CUpgradeDlg::~CUpgradeDlg()
{
    // The link's progress must not reach a bar that is gone.
    if (g_firmwareProgressBar == &m_progress)
        g_firmwareProgressBar = nullptr;
    if (g_firmwareStatusLine == &m_status)
        g_firmwareStatusLine = nullptr;
}

void CUpgradeDlg::DoDataExchange(CDataExchange* pDX)
{
    CLinkDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UPGRADE_USB, m_usbRadio);
    DDX_Control(pDX, IDC_UPGRADE_WIFI, m_wifiRadio);
    DDX_Control(pDX, IDC_UPGRADE_COM, m_comRadio);
    DDX_Control(pDX, IDC_UPGRADE_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_UPGRADE_STATUS, m_status);
    DDX_Control(pDX, IDC_UPGRADE_FILE_LABEL, m_fileLabel);
    DDX_Control(pDX, IDC_UPGRADE_TOOL_LABEL, m_toolLabel);
    DDX_Control(pDX, IDC_UPGRADE_FILE_GROUP, m_fileGroup);
    DDX_Control(pDX, IDC_UPGRADE_LINK_GROUP, m_linkGroup);
    DDX_Control(pDX, IDC_UPGRADE_PORTS, m_portList);
    DDX_Radio(pDX, IDC_UPGRADE_USB, m_mode);
}

BOOL CUpgradeDlg::OnInitDialog()
{
    CLinkDialog::OnInitDialog();
    FillPortList(m_portList, m_portName, m_lister);
    SetLanguageTexts();
    ShowFirmwarePath();
    g_firmwareProgressBar = &m_progress;
    m_progress.ShowPercent(TRUE);
    g_firmwareStatusLine = &m_status;
    m_status.SetTextColor(kStatusColor);
    m_status.SetWindowText("");
    SetWindowPos(nullptr, 0, 0, kDialogWidth, kDialogHeight, SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

void CUpgradeDlg::SetLanguageTexts()
{
    const bool chinese = g_langChinese != 0;
    // The group boxes draw the caption they are given, not their window text.
    m_linkGroup.SetText(chinese ? "通信接口" : "Communication interface");
    m_fileGroup.SetText(chinese ? "Hex文件" : "Update File");
    m_fileLabel.SetWindowText(chinese ? "Hex文件" : "Hex File");
    m_toolLabel.SetWindowText(chinese ? "通信接口" : "Communication interface");
    if (chinese) {
        SetDlgItemText(IDC_UPGRADE_BROWSE, "浏览");
        SetDlgItemText(IDC_UPGRADE_UPDATE, "更新");
    }
    SetDlgItemText(IDC_UPGRADE_QUIT, chinese ? "退出" : "Quit");
    SetWindowText(chinese ? "设备固件更新" : "Device Firmware Update");
}

void CUpgradeDlg::ShowFirmwarePath()
{
    SetDlgItemText(IDC_UPGRADE_PATH, g_firmwarePath);
}

void CUpgradeDlg::OnUpdate()
{
    if (g_firmwareMode)
        return;
    g_upgradeAbort = 0;
    GetDlgItem(IDC_UPGRADE_PATH)->GetWindowText(g_firmwarePath);
    UpdateData(TRUE);
    const bool workerActive = m_session.GetWorker().IsRunning() != 0;
    if (!m_update.LoadFile(g_firmwarePath)) {
        // A firmware write waiting on the link event goes on.
        if (workerActive)
            g_linkEvent.SetEvent();
        ShowFirmwarePath();
        return;
    }
    const int keepLink = TakeLinkMode(workerActive);
    if (!m_session.ReconnectAfterUpgrade(keepLink))
        return;
    m_progress.SetRange(0, m_update.GetProgressTotal());
    m_progress.SetPos(0);
}

int CUpgradeDlg::TakeLinkMode(bool workerActive)
{
    if (workerActive) {
        m_session.StopIoWorker(1);
        m_session.DisconnectFromMode(m_mode);
    }
    TakeComPort(m_mode, m_portName);
    const int keepLink = workerActive && m_mode == g_linkMode ? 1 : 0;
    g_linkMode = static_cast<LinkMode>(m_mode);
    return keepLink;
}

void CUpgradeDlg::OnBrowse()
{
    ChooseFirmwareFile(this, m_firmwareFolder);
    ShowFirmwarePath();
}

void CUpgradeDlg::OnQuit()
{
    if (g_firmwareMode) {
        g_upgradeAbort = 1;
        m_session.AbortFirmwareUpdate();
        g_upgradeAbort = 0;
    }
    EndDialog(IDCANCEL);
}

void CUpgradeDlg::OnCancel()
{
    OnQuit();
}

void CUpgradeDlg::OnClose()
{
    OnQuit();
}

BOOL CUpgradeDlg::PreTranslateMessage(MSG* pMsg)
{
    if (ParkEnterOrEscape(pMsg))
        return FALSE;
    return CLinkDialog::PreTranslateMessage(pMsg);
}
