/*
 * Edits the output delays through pairs of an edit and a spin, with the output records as the one
 * place where delays are kept. A change arrives in OnDelayChanged, which either hands a single
 * channel to the main view or moves linked channels together and then has the view show the
 * result. Mode files and listening positions go through the view, after which LoadDelays brings
 * the spins back in line with the records. SetData and SetView must both be called before the
 * window opens, since setup already reads the records.
 */
#include "app/DelayManagerDlg.h"

#include <algorithm>

#include "app/DelaySettings.h"
#include "app/RT6600View.h"
#include "app/SharedDrawingObjects.h"
#include "controls/ButtonBitmaps.h"
#include "controls/NumSpinRange.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/PositionTable.h"
#include "model/SessionFlags.h"
#include "platform/ui/CPaintDC.h"
#include "res/DelayManagerTemplate.h"

namespace {

constexpr int kChannels = kOutputCount;
// The pairs and the front group reach channels 0..3 only.
constexpr int kFrontChannels = 4;
// The channel names stand on the dark backdrop.
constexpr COLORREF kLabelColor = RGB(220, 225, 232);

// Indexed by g_delayUnit, so the order must be that of DelayUnit.
constexpr NumEditType kUnitTypes[DELAY_UNIT_COUNT] = {NET_DELAY_MS, NET_DELAY_INCH, NET_DELAY_CM};

// The clamp keeps a unit outside the enum from reading past the table.
NumEditType UnitEditType() { return kUnitTypes[std::clamp(g_delayUnit, 0, DELAY_UNIT_COUNT - 1)]; }

// The faces of a button by language: normal, hover, pressed.
struct Faces {
    UINT normal;
    UINT hover;
    UINT pressed;
};

void SetFaces(CXPButton& button, Faces chinese, Faces english)
{
    const Faces f = g_langChinese ? chinese : english;
    // The same three faces serve the checked and the unchecked state, so checking such a button
    // does not change its look.
    button.SetBitmaps(f.normal, f.hover, f.pressed, f.normal, f.hover, f.pressed);
}

// A link toggle's look: on or off, with the hover face of its language.
struct ToggleFaces {
    UINT on;
    UINT off;
    UINT hover;
};

void SetToggleLook(CBitButton& button, int on, ToggleFaces chinese, ToggleFaces english)
{
    const ToggleFaces f = g_langChinese ? chinese : english;
    button.SetBitmaps(on ? f.on : f.off, f.hover, f.hover, 0, 0, 0);
}

}  // namespace

// Each range needs one consecutive id per channel or position; the handlers get the index back by
// subtracting the first id.
BEGIN_MESSAGE_MAP(CDelayDlg, CLinkDialog)
    ON_COMMAND_RANGE(IDC_DELAY_EDIT, IDC_DELAY_EDIT + kChannels - 1, OnDelayChanged)
    ON_COMMAND_RANGE(IDC_DELAY_SPIN, IDC_DELAY_SPIN + kChannels - 1, OnDelayChanged)
    ON_BN_CLICKED(IDC_DELAY_UNIT, OnUnitButton)
    ON_BN_CLICKED(IDC_DELAY_OPEN, OnOpenModeFile)
    ON_BN_CLICKED(IDC_DELAY_SAVE, OnSaveModeFile)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_DELAY_POSITION, IDC_DELAY_POSITION + kListenPositionCount - 1, OnPositionButton)
    ON_BN_CLICKED(IDC_DELAY_PAIR_LINK, OnPairLink)
    ON_BN_CLICKED(IDC_DELAY_FRONT_LINK, OnFrontLink)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDelayDlg::CDelayDlg(CWnd* parent) : CLinkDialog(IDD_DELAY_MANAGER, parent) {}

void CDelayDlg::DoDataExchange(CDataExchange* pDX)
{
    CLinkDialog::DoDataExchange(pDX);
    for (int k = 0; k < kChannels; ++k) {
        DDX_Control(pDX, IDC_DELAY_EDIT + k, Edit(k));
        DDX_Control(pDX, IDC_DELAY_SPIN + k, Spin(k));
        DDX_Control(pDX, IDC_DELAY_LABEL + k, m_labels[static_cast<size_t>(k)]);
    }
    DDX_Control(pDX, IDC_DELAY_UNIT, m_unitButton);
    DDX_Control(pDX, IDC_DELAY_OPEN, m_openButton);
    DDX_Control(pDX, IDC_DELAY_SAVE, m_saveButton);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, IDCANCEL, m_cancelButton);
    for (int q = 0; q < kListenPositionCount; ++q)
        DDX_Control(pDX, IDC_DELAY_POSITION + q, m_positionButtons[static_cast<size_t>(q)]);
    DDX_Control(pDX, IDC_DELAY_PAIR_LINK, m_pairToggle);
    DDX_Control(pDX, IDC_DELAY_FRONT_LINK, m_frontToggle);
}

BOOL CDelayDlg::OnInitDialog()
{
    CLinkDialog::OnInitDialog();
    m_backgroundEn.LoadBitmap(IDB_DELAY_MANAGER_EN);
    m_backgroundZh.LoadBitmap(IDB_DELAY_MANAGER_ZH);
    SetupControls();
    // Only the position is set: SWP_NOSIZE makes the two zeros for the size count for nothing.
    SetWindowPos(nullptr, 10, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

void CDelayDlg::SetupControls()
{
    SetFaces(m_okButton, {3387, 3385, 3385}, {3383, 3381, 3381});
    SetFaces(m_cancelButton, {3386, 3384, 3384}, {3382, 3380, 3380});
    SetFaces(m_openButton, {3372, 3371, 3370}, {3362, 3361, 3360});
    SetFaces(m_saveButton, {3375, 3374, 3373}, {3365, 3364, 3363});
    SetUnitLook();
    SetToggleLooks();
    CFont& font = DrawingObjects().arial14;
    for (int k = 0; k < kChannels; ++k) {
        // Without the shared font the edits keep the one from the template.
        if (font.GetSafeHandle())
            Edit(k).SetFont(&font);
        Spin(k).SetBuddy(&Edit(k));
        Edit(k).SetType(UnitEditType(), "");
        // The spins count samples whatever the unit; the unit only sets the type of the edit.
        Spin(k).SetRange32(0, kMaxDelaySamples);
        Edit(k).SetValue(0);
        m_labels[static_cast<size_t>(k)].SetTextColor(kLabelColor);
    }
    for (CXPButton& button : m_positionButtons) {
        button.SetBitmaps(379, 379, 379, 381, 380, 380);
        button.SetCheck(0);
        m_lastPositionButton = &button;
    }
    SetWindowText(g_langChinese ? "延时管理" : "Delay Manager");
    // Comes last, as the spins need their buddies and range before they take the delays.
    LoadDelays();
}

void CDelayDlg::SetUnitLook()
{
    // Three unit faces are followed by their three hover faces. English with centimetres gives
    // 8970 + 2 = 8972 and hover 8975; Chinese starts at 8976.
    const UINT base = (g_langChinese ? 8976 : 8970) + static_cast<UINT>(std::clamp(g_delayUnit, 0, DELAY_UNIT_COUNT - 1));
    m_unitButton.SetBitmaps(base, base + 3, base + 3, base, base + 3, base + 3);
}

void CDelayDlg::SetToggleLooks()
{
    SetToggleLook(m_pairToggle, g_delayPairLink, {464, 466, 465}, {470, 482, 481});
    SetToggleLook(m_frontToggle, g_delayFrontLink, {461, 463, 462}, {467, 469, 468});
}

void CDelayDlg::LoadDelays()
{
    for (int k = 0; k < kChannels; ++k)
        ShowInRange(Spin(k), OutputDelay(k));
}

int CDelayDlg::OutputDelay(int channel) const { return m_data->GetOutput(channel)->GetDelay(); }

void CDelayDlg::SetDelay(int channel, int samples) { m_data->GetOutput(channel)->SetDelay(samples); }

void CDelayDlg::OnDelayChanged(UINT id)
{
    const int control = static_cast<int>(id);
    // Works only while the spin ids lie above all the edit ids. IDC_DELAY_SPIN + 2 and
    // IDC_DELAY_EDIT + 2 both give channel 2.
    const int channel = control >= IDC_DELAY_SPIN ? control - IDC_DELAY_SPIN : control - IDC_DELAY_EDIT;
    m_value = Spin(channel).GetPos();
    // Channels 4 and 5 are set alone even while a link is on.
    if (channel < kFrontChannels && g_delayLinkMode == DELAY_LINK_PAIRS)
        ApplyPairDelay(channel);
    else if (channel < kFrontChannels && g_delayLinkMode == DELAY_LINK_FRONT)
        ApplyFrontDelay(channel);
    else
        m_view->SetOutputDelay(m_value, channel);
}

void CDelayDlg::ApplyPairDelay(int channel)
{
    // Flipping the lowest bit swaps 0 with 1 and 2 with 3.
    const int partner[] = {channel ^ 1};
    ApplyLinkedDelay(channel, partner);
}

void CDelayDlg::ApplyFrontDelay(int channel)
{
    // Has room for exactly the three other front channels, so the channel must be 0 to 3, which
    // OnDelayChanged checks before calling.
    int partners[kFrontChannels - 1] = {};
    int n = 0;
    for (int p = 0; p < kFrontChannels; ++p)
        if (p != channel)
            partners[n++] = p;
    ApplyLinkedDelay(channel, partners);
}

void CDelayDlg::ApplyLinkedDelay(int channel, std::span<const int> partners)
{
    // Read before the record is overwritten, because the partners move by the difference. With CH1
    // going from 100 to 130, a CH2 at 50 goes to 80.
    const int old = OutputDelay(channel);
    int delta = 0;
    if (old != m_value) {
        Spin(channel).SetPos(m_value);
        SetDelay(channel, m_value);
        delta = m_value - old;
    }
    // Also with no change, so that each partner is sent again.
    for (const int p : partners) {
        // The link keeps the distance between channels, not equal values. Where the clamp cuts a
        // partner's move short, that distance changes for good.
        const int moved = ClampDelay(OutputDelay(p) + delta);
        SetDelay(p, moved);
        Spin(p).SetPos(moved);
    }
    // Called once, after all the records have their new delays.
    m_view->ShowOutputDelays();
}

void CDelayDlg::OnUnitButton()
{
    // Goes from milliseconds to inches to centimetres and round again: (2 + 1) % 3 is 0. The
    // stored delays stay as they are.
    g_delayUnit = (g_delayUnit + 1) % DELAY_UNIT_COUNT;
    SetUnitLook();
    SetEditTypes();
    m_view->ShowPositionDelays();
}

void CDelayDlg::SetEditTypes()
{
    for (CNumEdit& edit : m_edits)
        edit.SetType(UnitEditType(), "");
}

void CDelayDlg::OnOpenModeFile()
{
    m_view->OnOpenModeFile();
    m_lastPositionButton->SetCheck(0);
    // The file may have replaced the delays in the records, so the spins are loaded again.
    LoadDelays();
}

void CDelayDlg::OnSaveModeFile() { m_view->OnSaveModeFile(); }

void CDelayDlg::OnPositionButton(UINT id) { SelectPosition(static_cast<int>(id) - IDC_DELAY_POSITION); }

void CDelayDlg::SelectPosition(int position)
{
    // Pressing the selected position again does nothing, so delays edited since are not
    // overwritten.
    if (position == SelectedPosition())
        return;
    m_lastPositionButton->SetCheck(0);
    // The view applies the position first; LoadDelays then shows what the records hold.
    m_view->ApplyPositionDelays(position);
    LoadDelays();
}

void CDelayDlg::OnPairLink()
{
    // Switching this link on switches the front link off, and switching it off leaves no link at
    // all. No delay moves until the next edit, so differences already there are kept.
    g_delayPairLink = !g_delayPairLink;
    g_delayLinkMode = g_delayPairLink ? DELAY_LINK_PAIRS : DELAY_LINK_NONE;
    g_delayFrontLink = 0;
    SetToggleLooks();
}

void CDelayDlg::OnFrontLink()
{
    g_delayFrontLink = !g_delayFrontLink;
    // The mode follows the toggle just changed, and the other toggle is cleared to match it.
    g_delayLinkMode = g_delayFrontLink ? DELAY_LINK_FRONT : DELAY_LINK_NONE;
    g_delayPairLink = 0;
    SetToggleLooks();
}

BOOL CDelayDlg::PreTranslateMessage(MSG* pMsg)
{
    if (ParkEnterOrEscape(pMsg))
        return TRUE;
    return CLinkDialog::PreTranslateMessage(pMsg);
}

void CDelayDlg::OnPaint()
{
    CPaintDC dc(this);
    // Both pictures are loaded at the start, so each paint can follow the current language.
    CBitmap& background = g_langChinese ? m_backgroundZh : m_backgroundEn;
    BlitBitmap(dc, background, GetBitmapWidth(background), GetBitmapHeight(background));
}
