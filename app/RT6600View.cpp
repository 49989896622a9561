#include "app/RT6600View.h"

#include "app/RT6600Doc.h"
#include "platform/ui/ButtonMessages.h"
#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "link/view/DisplayDlg.h"
#include "link/view/UsbFailureBox.h"
#include "link/view/LinkWindows.h"
#include "link/view/LockDataDlg.h"
#include "res/LinkTemplates.h"

CRT6600View* g_mainView = nullptr;

namespace {

LinkTimings g_viewLinkTimings;

}  // namespace

void SetViewLinkTimings(const LinkTimings& timings) { g_viewLinkTimings = timings; }

IMPLEMENT_DYNCREATE(CRT6600View, CFormView)

BEGIN_MESSAGE_MAP(CRT6600View, CFormView)
    ON_BN_CLICKED(1413, OnConnect)
    ON_MESSAGE(WM_LINK_FIRMWARE_ID, OnFirmwareIdentity)
    ON_MESSAGE(WM_LINK_FAILED, OnLinkFailed)
    ON_MESSAGE(WM_LINK_FIRMWARE_REQUIRED, OnFirmwareRequired)
    ON_MESSAGE(WM_LINK_WIFI_TIMEOUT, OnWifiTimeout)
    ON_MESSAGE(WM_LINK_REOPEN_USB, OnReopenHid)
    ON_MESSAGE(WM_LINK_PRESET_RECEIVED, OnPresetReceived)
    ON_MESSAGE(WM_LINK_ALL_PRESETS_RECEIVED, OnAllPresetsReceived)
    ON_MESSAGE(WM_LINK_EFFECT_GROUP_RECEIVED, OnEffectReceived)
    ON_MESSAGE(WM_LINK_TRANSFER_DONE, OnTransferDone)
    ON_MESSAGE(WM_LINK_FIRMWARE_DONE, OnFirmwareDone)
    ON_MESSAGE(WM_LINK_CONNECT_STATE, OnConnectState)
    ON_MESSAGE(WM_LINK_CLOSED, OnLinkClosed)
    ON_MESSAGE(WM_LINK_TRANSFER_RANGE, OnTransferRange)
    ON_MESSAGE(WM_LINK_TRANSFER_PROGRESS, OnTransferProgress)
    ON_MESSAGE(WM_LINK_TRANSFER_BOX, OnTransferBox)
    ON_MESSAGE(WM_LINK_STATUS_TEXT, OnStatusText)
    ON_MESSAGE(WM_LINK_LEVELS, OnLevelLamps)
    // Delays and listening positions.
    ON_MESSAGE(WM_XPBUTTON_REPEAT, OnRepeatButton)
    ON_COMMAND_RANGE(2066, 2069, OnPositionButton)
    ON_BN_CLICKED(2064, ShowPositionDelays)
    ON_BN_CLICKED(2070, OnOpenModeFile)
    ON_BN_CLICKED(2071, OnSaveModeFile)
    ON_BN_CLICKED(2246, OnEditDelay)
    ON_MESSAGE(WM_LINK_POSITION_DELAYS, OnPositionDelays)
END_MESSAGE_MAP()

CRT6600View::CRT6600View() : CFormView(IDD_MAIN_FORM), m_link(std::make_unique<CLinkSession>(g_viewLinkTimings)) {}

CRT6600View::~CRT6600View()
{
    // The worker calls back into the session and posts here: it ends first.
    m_link.reset();
    if (g_mainView == this)
        g_mainView = nullptr;
}

CRT6600Doc* CRT6600View::GetDocument() const { return static_cast<CRT6600Doc*>(CFormView::GetDocument()); }

void CRT6600View::BindDocumentData()
{
    CRT6600Doc* document = GetDocument();
    m_data = document ? document->GetData() : nullptr;
}

void CRT6600View::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, 1414, m_progress);
    DDX_Control(pDX, 1873, m_modelName);
    for (int k = 0; k < 6; ++k)
        DDX_Control(pDX, 1404 + k, m_lamps[static_cast<size_t>(k)]);
    DelayDataExchange(pDX);
}

void CRT6600View::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    ResizeParentToFit(TRUE);
    g_mainView = this;
    BindDocumentData();
    SetupControls();
    SetDelayLanguageTexts();
    SelectPosition(0, FALSE);
    StartLink();
}

void CRT6600View::SetupControls()
{
    g_mainProgressBar = &m_progress;
    m_modelName.SetBkColor(RGB(255, 0, 0));
    m_modelName.SetFontSize(18);
    m_modelName.SetTextColor(RGB(255, 255, 255));
    m_modelName.SetStyleFlags(FS_NORMAL);
    for (CSLamp& lamp : m_lamps)
        lamp.InitLayout();
    SetupDelayControls();
    m_transferBox = std::make_unique<CDisplayDlg>(this);
    m_transferBox->Create(IDD_TRANSFER_BOX, this);
    g_transferBox = m_transferBox.get();
    m_transferBox->HideTransfer();
}
