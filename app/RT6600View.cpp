/*
 * Builds the main view, ties its controls to their dialog items and starts the device link. The
 * constructor makes the link session and the group sends built on it; OnInitialUpdate then
 * attaches the controls, binds the document's record, fills the controls and only then starts the
 * link. The destructor takes the link down before the other members. g_mainView points to the view
 * from its initial update until its destruction.
 */
#include "app/RT6600View.h"

#include "app/RT6600Doc.h"
#include "app/ViewState.h"
#include "cloud/LoadingAndUpDownDlg.h"
#include "cloud/UpDownDataDlg.h"
#include "link/FirmwareSettings.h"
#include "link/view/DisplayDlg.h"
#include "link/view/LockDataDlg.h"
#include "link/view/UsbFailureBox.h"
#include "model/SharedStrings.h"
#include "platform/core/Folders.h"
#include "res/LinkTemplates.h"

CRT6600View* g_mainView = nullptr;
int g_delayUnit = 0;

namespace {

LinkTimings g_viewLinkTimings;

constexpr UINT kBackgroundZh = 285;
constexpr UINT kBackgroundEn = 284;

CString CurrentDirectory()
{
    // Zero-filled, so that a call that writes nothing gives an empty path.
    char current[4096] = {};
    GetCurrentDirectory(sizeof current, current);
    return current;
}

}  // namespace

// The view's constructor hands these to its link session, so they must be set before the view is
// made.
void SetViewLinkTimings(const LinkTimings& timings) { g_viewLinkTimings = timings; }

IMPLEMENT_DYNCREATE(CRT6600View, CFormView)

CRT6600View::CRT6600View()
    : CFormView(IDD_MAIN_FORM),
      m_link(std::make_unique<CLinkSession>(g_viewLinkTimings)),
      m_groupSends(std::make_unique<CLinkGroupSends>(*m_link, [this](int ch) { return IsShownChannel(ch); }))
{
}

CRT6600View::~CRT6600View()
{
    // The worker calls back into the session and posts here: it ends first.
    m_groupSends.reset();
    // Left to the members' own order, m_link would go last, after the firmware update and the
    // windows that its worker may still use. The group sends were built on the session, so they go
    // before it.
    m_link.reset();
    // Another view may have taken the pointer since; it must keep it.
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
    DDX_Control(pDX, 1000, m_graph);
    DDX_Control(pDX, 1368, m_tab);
    DDX_Control(pDX, 1873, m_modelName);
    DDX_Control(pDX, 1483, m_nameCaption);
    DDX_Control(pDX, 1413, m_connect);
    DDX_Control(pDX, 1414, m_progress);
    // Column k takes the k-th id of each run: k = 2 gives the lamp 1406, the select button 6705
    // and the fader 8652.
    for (int k = 0; k < 6; ++k) {
        StripColumn& c = Column(k);
        DDX_Control(pDX, 1404 + k, m_lamps[static_cast<size_t>(k)]);
        DDX_Control(pDX, 6703 + k, c.select);
        DDX_Control(pDX, 8900 + k, c.speaker);
        DDX_Control(pDX, 8960 + k, c.delay);
        DDX_Control(pDX, 6052 + k, c.mute);
        DDX_Control(pDX, 1944 + k, c.polarity);
        DDX_Control(pDX, 2103 + k, c.line);
        DDX_Control(pDX, 8860 + k, c.micMix);
        DDX_Control(pDX, 8870 + k, c.musicMix);
        DDX_Control(pDX, 8910 + k, c.delayUp);
        DDX_Control(pDX, 8920 + k, c.delayDown);
        DDX_Control(pDX, 8630 + k, c.gainEdit);
        DDX_Control(pDX, 8640 + k, c.gainSpin);
        DDX_Control(pDX, 8650 + k, c.fader);
    }
    DDX_Control(pDX, 2225, m_masterEdit);
    DDX_Control(pDX, 2226, m_masterSpin);
    DDX_Control(pDX, 2227, m_masterFader);
    for (int q = 0; q < 5; ++q)
        DDX_Control(pDX, 8800 + q, m_commands[static_cast<size_t>(q)]);
    for (int p = 0; p < 4; ++p)
        DDX_Control(pDX, 2066 + p, m_positions[static_cast<size_t>(p)]);
    DDX_Control(pDX, 2064, m_unitButton);
    DDX_Control(pDX, 2070, m_openModeFile);
    DDX_Control(pDX, 2071, m_saveModeFile);
    DDX_Control(pDX, 2072, m_positionCaption);
    for (int pair = 0; pair < 3; ++pair)
        DDX_Control(pDX, 2247 + pair, m_pairLinks[static_cast<size_t>(pair)]);
    DDX_Control(pDX, 2250, m_wholeCarLink);
    DDX_Control(pDX, 1992, m_input1);
    DDX_Control(pDX, 1993, m_input2);
    DDX_Control(pDX, 2228, m_resetEq);
    DDX_Control(pDX, 2246, m_delayManager);
    DDX_Control(pDX, 5500, m_hpfEdit);
    DDX_Control(pDX, 5501, m_hpfSpin);
    DDX_Control(pDX, 5502, m_hpfFamily);
    DDX_Control(pDX, 5503, m_hpfSlope);
    DDX_Control(pDX, 5510, m_lpfEdit);
    DDX_Control(pDX, 5511, m_lpfSpin);
    DDX_Control(pDX, 5512, m_lpfFamily);
    DDX_Control(pDX, 5513, m_lpfSlope);
}

void CRT6600View::OnInitialUpdate()
{
    // Runs DoDataExchange, which attaches the control members; nothing below could use them before
    // it.
    CFormView::OnInitialUpdate();
    ResizeParentToFit(TRUE);
    g_mainView = this;
    m_backgroundZh.LoadBitmap(kBackgroundZh);
    m_backgroundEn.LoadBitmap(kBackgroundEn);
    BindDocumentData();
    CreateDataFolder();
    // Kept from the start, since a file dialog can change the current directory later.
    m_currentFolder = CurrentDirectory();
    BuildFileFilters();
    m_modelName.SetText(g_modelName);
    m_firmwareFolder = m_currentFolder + "/DataFile/*.bin";
    m_graph.SetNotifyWnd(this);
    m_graph.SetDataSource(m_data);
    SetupControls();
    SetLanguageTexts();
    SelectPosition(0, 0);
    RefreshStrip();
    RefreshMode();
    // The link posts its messages to this view, so the controls they change are set up first.
    StartLink();
    LoadFirmwareSettings(g_firmwarePath, m_firmwareFolder);
}

// An existing folder only makes the call fail, and the result is ignored. OnInitialUpdate calls
// this before m_currentFolder is set, so the directory is asked for here.
void CRT6600View::CreateDataFolder() { CreateDirectory(CurrentDirectory() + "/DataFile", nullptr); }
