// The preset recall window's looks, registration and window handling.

#include "app/AddSetDlg.h"

#include "app/PresetWindow.h"
#include "app/RT6600View.h"
#include "controls/ButtonBitmaps.h"
#include "link/LinkMessages.h"
#include "model/SharedStrings.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/WndMessageMap.h"
#include "res/PresetRecallTemplates.h"

// The gain edit and its spin share one handler, which reads the value from the spin whichever of
// them sent the command. Both slider messages also share one, so either kind stores the gain at
// once.
BEGIN_MESSAGE_MAP(CAddSetDlg, CDialog)
    ON_BN_CLICKED(IDC_RECALL_CONNECT, OnConnectButton)
    ON_COMMAND_RANGE(IDC_RECALL_PRESET_FIRST, IDC_RECALL_PRESET_LAST, OnPresetCommand)
    ON_BN_CLICKED(IDC_RECALL_APPLY, OnApplyButton)
    ON_BN_CLICKED(IDC_RECALL_CLOSE, OnCloseButton)
    ON_BN_CLICKED(IDC_RECALL_MINIMIZE, OnMinimize)
    ON_COMMAND(IDC_RECALL_GAIN_EDIT, OnGainEdit)
    ON_COMMAND(IDC_RECALL_GAIN_SPIN, OnGainEdit)
    ON_MESSAGE(WM_SLIDER_MOVED, OnSliderMoved)
    ON_MESSAGE(WM_SLIDER_MOVING, OnSliderMoved)
    ON_MESSAGE(WM_LINK_PRESET_RECEIVED, OnPresetReceived)
    ON_MESSAGE(WM_LINK_FAILED, OnLinkFailed)
    ON_MESSAGE(WM_LINK_POSITION_DELAYS, OnPositionDelays)
    ON_WM_LBUTTONDOWN()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT kBackground = 384;
// The fader and the spin both run 0 to 60, so their positions are the record's gain itself and
// pass between them without conversion.
constexpr int kGainMax = 60;
constexpr double kGainOffset = 60.0;
constexpr int kGainTextLimit = 6;
constexpr COLORREF kKeyFromPixel = 0xFF000000;
constexpr COLORREF kProgressBackground = RGB(137, 173, 209);

// The selected face, then the unselected normal, hover and pressed faces.
void SetLooks(CXPButton& button, UINT selected, UINT normal, UINT hover, UINT pressed)
{
    // The selected face fills three slots, so a selected button looks the same under the mouse or
    // pressed.
    button.SetBitmaps(selected, selected, selected, normal, hover, pressed);
    // This also unselects the button, so on a preset button it belongs to setup, while m_selected
    // is still -1.
    button.SetCheck(0);
}

bool IsEnterOrEsc(const MSG* msg)
{
    return msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE);
}

}  // namespace

CAddSetDlg::CAddSetDlg(CWnd* pParent) : CDialog(IDD_PRESET_RECALL, pParent) {}

void CAddSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDC_RECALL_CONNECT, m_connect);
    // Needs ten consecutive control ids: index i is the button of preset i + 1.
    for (int i = 0; i < 10; ++i)
        DDX_Control(pDX, IDC_RECALL_PRESET_FIRST + i, m_presets[static_cast<size_t>(i)]);
    DDX_Control(pDX, IDC_RECALL_APPLY, m_apply);
    DDX_Control(pDX, IDC_RECALL_MINIMIZE, m_minimize);
    DDX_Control(pDX, IDC_RECALL_CLOSE, m_close);
    DDX_Control(pDX, IDC_RECALL_GAIN_EDIT, m_gainEdit);
    DDX_Control(pDX, IDC_RECALL_GAIN_SPIN, m_gainSpin);
    DDX_Control(pDX, IDC_RECALL_GAIN_FADER, m_gainFader);
    DDX_Control(pDX, IDC_RECALL_PROGRESS, m_progress);
}

BOOL CAddSetDlg::OnInitDialog()
{
    // The base call comes first because it runs the data exchange that ties the members to the
    // controls used below.
    CDialog::OnInitDialog();
    m_background.LoadBitmap(kBackground);
    // Both pointers refer into this object, so they may stay set only while the window exists;
    // OnDestroy clears them.
    g_presetWindow = this;
    g_presetProgressBar = &m_progress;
    // Reset here as well as in the class, so that an object shown a second time does not report
    // the previous run's result or selection.
    m_closedByApply = 0;
    m_selected = -1;
    SetupControls();
    // Comes after SetupControls, so the fader and the spin already have their range when the gain
    // is put on them.
    ShowGain();
    SetWindowText(g_modelName.c_str());
    MakeTopLevel();
    return TRUE;
}

void CAddSetDlg::SetupControls()
{
    // The same faces as ShowConnected(0): the window opens showing no connection, whatever the
    // link's state. Change both places together.
    SetLooks(m_connect, 8763, 8763, 8760, 8760);
    // For i = 3, preset 4, the faces are 454 normal, 474 hover and 494 for both pressed and
    // selected.
    for (UINT i = 0; i < 10; ++i)
        SetLooks(m_presets[i], 491 + i, 451 + i, 471 + i, 491 + i);
    SetLooks(m_ok, 512, 510, 511, 512);
    SetLooks(m_apply, 522, 520, 521, 522);
    SetLooks(m_minimize, 528, 526, 527, 528);
    SetLooks(m_close, 525, 523, 524, 525);
    m_gainFader.SetChannelBitmaps(389, 389, FALSE);
    m_gainFader.SetThumbBitmaps(390, 390, TRUE, kKeyFromPixel, 0, 0);
    m_gainFader.SetRange(0, kGainMax);
    m_gainFader.SetMargins(23, 3, 1, 5);
    m_progress.SetBackgroundColor(kProgressBackground);
    m_gainSpin.SetBuddy(&m_gainEdit);
    m_gainSpin.SetRange32(0, kGainMax);
    m_gainEdit.SetType(NET_GAIN_DB_OFF_LOW, "");
    m_gainEdit.SetScale(1.0);
    m_gainEdit.SetOffset(kGainOffset);
    m_gainEdit.SetLimitText(kGainTextLimit);
    m_gainEdit.EnableColor(TRUE);
}

// A pop-up of its own in the task bar rather than a child of the main window.
void CAddSetDlg::MakeTopLevel()
{
    ModifyStyle(WS_CHILD, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    ModifyStyleEx(0, WS_EX_APPWINDOW);
}

// Changes only the display and neither opens nor closes the link. Losing the connection also
// empties the bar, so a read that was cut short does not stay half shown.
void CAddSetDlg::ShowConnected(int connected)
{
    if (connected) {
        SetLooks(m_connect, 8761, 8761, 8762, 8762);
        return;
    }
    SetLooks(m_connect, 8763, 8763, 8760, 8760);
    m_progress.SetPos(0);
}

void CAddSetDlg::SelectPresetButton(int index)
{
    // Takes an index from 0, not a preset number: preset 10 is index 9. An index outside the array
    // leaves the present selection alone.
    if (index < 0 || index >= static_cast<int>(m_presets.size()))
        return;
    // Unchecking the old button before checking the new one also works when both are the same: it
    // ends up checked.
    if (m_selected >= 0)
        m_presets[static_cast<size_t>(m_selected)].SetCheck(0);
    m_selected = index;
    m_presets[static_cast<size_t>(index)].SetCheck(1);
}

void CAddSetDlg::OnApplyButton()
{
    // Set before the dialog ends, so that the owner finds it once the window has closed.
    m_closedByApply = 1;
    // The gain is already in the record by now; only the main view's display of it is brought up
    // to date, if there is a view.
    if (g_mainView)
        g_mainView->RefreshMasterVolume();
    EndDialog(IDOK);
}

// Closing undoes nothing: each gain change went into the record when it was made.
void CAddSetDlg::OnCloseButton() { EndDialog(IDCANCEL); }

void CAddSetDlg::OnMinimize() { ShowWindow(SW_MINIMIZE); }

BOOL CAddSetDlg::PreTranslateMessage(MSG* pMsg)
{
    // Taking the focus makes a focused gain field commit what was typed.
    if (IsEnterOrEsc(pMsg)) {
        SetFocus();
        // TRUE ends the key's handling here; otherwise Enter or Esc would go on to the dialog and
        // could close it.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CAddSetDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The window has no caption: a press on its surface moves it.
    SendMessage(WM_SYSCOMMAND, SC_MOVE + HTCAPTION, 0);
    // SendMessage returns only when the move is over, so the base class gets the press after that.
    CDialog::OnLButtonDown(nFlags, point);
}

void CAddSetDlg::OnPaint()
{
    // Needed even if there is nothing to draw: it validates the area, without which Windows would
    // go on sending WM_PAINT.
    CPaintDC dc(this);
    BlitBitmap(dc, m_background, GetBitmapWidth(m_background), GetBitmapHeight(m_background));
}

void CAddSetDlg::OnDestroy()
{
    // Nothing is passed on to a closed window.
    if (g_presetWindow == this) {
        // Cleared only by the registered window, so destroying an older one cannot drop the
        // registration of a newer one.
        g_presetWindow = nullptr;
        g_presetProgressBar = nullptr;
    }
    CDialog::OnDestroy();
}
