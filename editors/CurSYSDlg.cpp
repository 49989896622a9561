/*
 * Runs one set of controls either as a child page, through CreatePage, or as a modal pop-up,
 * through RunModal. Initialisation attaches the controls to their members, gives the number fields
 * their type and range, and only then lets LoadControls copy the values in from the data object
 * and the session globals. Edits and spins come back through the message map, where the controls
 * of one kind use consecutive ids, one per output. Enter is taken out of the dialog's default
 * handling and turned into the action that suits the control it was pressed in.
 */
#include "editors/CurSYSDlg.h"

#include <algorithm>

#include "controls/DialogBrush.h"
#include "controls/NumSpinRange.h"
#include "editors/EditorPage.h"
#include "editors/InfoTextLines.h"
#include "editors/InputMixChoice.h"
#include "editors/PageKeys.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/NameFields.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ComboBoxMessages.h"
#include "platform/ui/EditMessages.h"
#include "platform/ui/VirtualKeys.h"
#include "res/SystemPageTemplate.h"

namespace {

// The position of an id here is also its index in m_captions, used by DoDataExchange and Caption.
constexpr int kCaptionIds[] = {5600, 5601, 5602, 5603, 5604, 5605, 2271, 2272, 2273,
                               2274, 2275, 9136, 9137, 2061, 2062, 1913, 1900};
// Each of these must also be in kCaptionIds, because OnInitDialog uses the result of Caption
// without a null test.
constexpr int kLeftCaptionIds[] = {5600, 5601, 5602, 5603, 5604, 5605, 9136, 9137, 1913};
constexpr int kGroupIds[] = {5610, 5611, 5612, 5613, 5614, 5615, IDC_SYS_INFO_GROUP, IDC_SYS_LOCK_GROUP};
constexpr int kCaptionHeight = 15;
constexpr int kInfoLineLimit = 16;
constexpr int kPasswordLimit = 6;
constexpr int kNoiseGateMax = 100;
constexpr int kNoiseGateTextLimit = 8;
constexpr int kThresholdMax = 360;
constexpr int kAttackMax = 106;

// The template's controls in a captioned pop-up: how the main view's System
// button shows the page, which is a child template. The window holds the
// limiter block, the only one shown.
constexpr int kLimiterBlockWidth = 338;
constexpr int kLimiterBlockHeight = 85;

// Changes a copy, so the shared page template keeps its own style and size. Being static, the copy
// is made once and outlives each dialog constructed from it.
const DialogTemplate& OwnWindowTemplate()
{
    static const DialogTemplate popup = [] {
        DialogTemplate t = kSystemPageTemplate;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
        t.caption = "Limiter";
        t.cx = kLimiterBlockWidth;
        t.cy = kLimiterBlockHeight;
        return t;
    }();
    return popup;
}

}  // namespace

// Adding a caption id without raising kCaptionCount stops the build here, before the loops over
// the ids can run out of step with the members.
static_assert(std::size(kCaptionIds) == CCurSYSDlg::kCaptionCount);

// In the ranges output i reports as the first id plus i, and the edit and the spin of a value
// share one handler.
BEGIN_MESSAGE_MAP(CCurSYSDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_CBN_SELCHANGE(IDC_SYS_BACKLIGHT, OnBacklightChanged)
    ON_CBN_SELCHANGE(IDC_SYS_SOURCE, OnSourceChanged)
    ON_COMMAND(IDC_SYS_NOISE_EDIT, OnNoiseGateChanged)
    ON_COMMAND(IDC_SYS_NOISE_SPIN, OnNoiseGateChanged)
    ON_COMMAND_RANGE(IDC_SYS_THRESHOLD_EDIT, IDC_SYS_THRESHOLD_EDIT + kSystemPageOutputs - 1, OnThresholdCommand)
    ON_COMMAND_RANGE(IDC_SYS_THRESHOLD_SPIN, IDC_SYS_THRESHOLD_SPIN + kSystemPageOutputs - 1, OnThresholdCommand)
    ON_COMMAND_RANGE(IDC_SYS_ATTACK_EDIT, IDC_SYS_ATTACK_EDIT + kSystemPageOutputs - 1, OnAttackCommand)
    ON_COMMAND_RANGE(IDC_SYS_ATTACK_SPIN, IDC_SYS_ATTACK_SPIN + kSystemPageOutputs - 1, OnAttackCommand)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SYS_RELEASE, IDC_SYS_RELEASE + kSystemPageOutputs - 1, OnReleaseCommand)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SYS_MIX_LEFT, IDC_SYS_MIX_LEFT + kSystemPageOutputs - 1, OnMixLeftCommand)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SYS_MIX_RIGHT, IDC_SYS_MIX_RIGHT + kSystemPageOutputs - 1, OnMixRightCommand)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SYS_MIX_CHOICE, IDC_SYS_MIX_CHOICE + kSystemPageOutputs - 1,
                     OnMixChoiceCommand)
    ON_BN_CLICKED(IDC_SYS_INFO_UPDATE, OnUpdateInfo)
    ON_EN_KILLFOCUS(IDC_SYS_INFO_FIRST, OnInfoFocusLost)
    ON_EN_KILLFOCUS(IDC_SYS_INFO_SECOND, OnInfoFocusLost)
    ON_EN_KILLFOCUS(IDC_SYS_PASSWORD, OnPasswordFocusLost)
    ON_BN_CLICKED(IDC_SYS_LOCK, OnLockButton)
END_MESSAGE_MAP()

CCurSYSDlg::CCurSYSDlg(CKTV_Data& data, CSystemItemSends& sends)
    : CDialog(OwnWindowTemplate()), m_data(data), m_sends(sends)
{
}

// Takes the page template by its id, not the pop-up template handed to the constructor.
BOOL CCurSYSDlg::CreatePage(CWnd* parent, const CRect& rect)
{
    return CreateHiddenPage(*this, IDD_SYSTEM_PAGE, parent, rect);
}

INT_PTR CCurSYSDlg::RunModal(CWnd* owner)
{
    // Has to be set before DoModal, which takes its owner from this member.
    m_pParentWnd = owner;
    return DoModal();
}

void CCurSYSDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Output i uses the first id of each kind plus i, so the template must number them without
    // gaps.
    for (int i = 0; i < kSystemPageOutputs; ++i) {
        const auto k = static_cast<size_t>(i);
        DDX_Control(pDX, IDC_SYS_THRESHOLD_EDIT + i, m_thresholdEdits[k]);
        DDX_Control(pDX, IDC_SYS_THRESHOLD_SPIN + i, m_thresholdSpins[k]);
        DDX_Control(pDX, IDC_SYS_ATTACK_EDIT + i, m_attackEdits[k]);
        DDX_Control(pDX, IDC_SYS_ATTACK_SPIN + i, m_attackSpins[k]);
        DDX_Control(pDX, IDC_SYS_RELEASE + i, m_releases[k]);
        DDX_Control(pDX, IDC_SYS_MIX_LEFT + i, m_mixLeft[k]);
        DDX_Control(pDX, IDC_SYS_MIX_RIGHT + i, m_mixRight[k]);
        DDX_Control(pDX, IDC_SYS_MIX_CHOICE + i, m_mixChoices[k]);
    }
    for (size_t k = 0; k < std::size(kCaptionIds); ++k)
        DDX_Control(pDX, kCaptionIds[k], m_captions[k]);
    for (size_t k = 0; k < std::size(kGroupIds); ++k)
        DDX_Control(pDX, kGroupIds[k], m_groups[k]);
    DDX_Control(pDX, IDC_SYS_BACKLIGHT, m_backlight);
    DDX_Control(pDX, IDC_SYS_SOURCE, m_source);
    DDX_Control(pDX, IDC_SYS_NOISE_EDIT, m_noiseEdit);
    DDX_Control(pDX, IDC_SYS_NOISE_SPIN, m_noiseSpin);
    DDX_Control(pDX, IDC_SYS_INFO_FIRST, m_firstLine);
    DDX_Control(pDX, IDC_SYS_INFO_SECOND, m_secondLine);
    DDX_Control(pDX, IDC_SYS_PASSWORD, m_password);
}

BOOL CCurSYSDlg::OnInitDialog()
{
    // The base class runs DoDataExchange; until it has, the control members have no window and the
    // calls below would reach nothing.
    CDialog::OnInitDialog();
    for (size_t k = 0; k < std::size(kCaptionIds); ++k)
        m_captions[k].SetFontSize(kCaptionHeight);
    for (int id : kLeftCaptionIds)
        Caption(id)->SetStyleFlags(FS_LEFT);
    for (CChEnEdit* line : {&m_firstLine, &m_secondLine}) {
        line->LimitText(kInfoLineLimit);
        line->SetAllowDBCS(0);
    }
    m_password.LimitText(kPasswordLimit);
    SetLanguageTexts();
    // The two lines lie back to back in g_infoText, the second starting kInfoLineField bytes in.
    m_firstText = FieldToStringN2(g_infoText.data(), kInfoLineField);
    m_secondText = FieldToStringN2(g_infoText.data() + kInfoLineField, kInfoLineField);
    m_firstLine.SetWindowText(m_firstText);
    m_secondLine.SetWindowText(m_secondText);
    // The password field starts empty each time; no stored value is shown.
    m_passwordText.Empty();
    m_password.SetWindowText("");
    m_noiseSpin.SetBuddy(&m_noiseEdit);
    m_noiseEdit.SetScale(1.0);
    m_noiseEdit.SetOffset(120.0);
    m_noiseEdit.SetType(NET_LEVEL_DBU, "");
    m_noiseEdit.SetLimitText(kNoiseGateTextLimit);
    // Comes after SetType, because the spin takes over its buddy's type along with the range.
    m_noiseSpin.SetRange32(0, kNoiseGateMax);
    EnableOnlineControls();
    // The limiter spins need their ranges before LoadControls, which fits each value into the
    // range of its spin.
    InitLimiterControls();
    LoadControls();
    return TRUE;
}

// Offline, just these controls are disabled; the limiter, noise gate and mix controls are left as
// they are. The ids must exist in the template, since each GetDlgItem result is used directly.
void CCurSYSDlg::EnableOnlineControls()
{
    const BOOL online = g_deviceOnline ? TRUE : FALSE;
    for (int id : {IDC_SYS_BACKLIGHT, IDC_SYS_INFO_UPDATE, IDC_SYS_INFO_FIRST, IDC_SYS_INFO_SECOND, IDC_SYS_PASSWORD,
                   IDC_SYS_LOCK})
        GetDlgItem(id)->EnableWindow(online);
}

void CCurSYSDlg::InitLimiterControls()
{
    for (size_t k = 0; k < kSystemPageOutputs; ++k) {
        m_thresholdSpins[k].SetBuddy(&m_thresholdEdits[k]);
        // By the rule that makes the band gain's 0..400 stand for -20..+20 with an offset of 20,
        // the range 0..360 stands for -30.0..+6.0 here.
        m_thresholdEdits[k].SetScale(0.1);
        m_thresholdEdits[k].SetOffset(30.0);
        m_thresholdEdits[k].SetType(NET_LEVEL_DBU_TENTHS, "");
        m_thresholdSpins[k].SetRange32(0, kThresholdMax);
        m_attackSpins[k].SetBuddy(&m_attackEdits[k]);
        m_attackEdits[k].SetType(NET_TIME_MS, "");
        m_attackSpins[k].SetRange32(0, kAttackMax);
        m_mixLeft[k].SetBitmaps(8880, 8881, 8881, 8882, 8883, 8883);
        m_mixRight[k].SetBitmaps(8890, 8891, 8891, 8892, 8893, 8893);
    }
}

void CCurSYSDlg::LoadControls()
{
    m_backlight.SetCurSel(g_backlight);
    // Shown from the members, not from g_infoText, so a reload brings back the text the page
    // holds.
    m_firstLine.SetWindowText(m_firstText);
    m_secondLine.SetWindowText(m_secondText);
    m_source.SetCurSel(g_systemSettings[0]);
    // Values from a device or a file may lie outside a field's range: the nearest end shows.
    ShowInRange(m_noiseSpin, m_data.GetMusic(0)->GetNoiseGate());
    for (int i = 0; i < kSystemPageOutputs; ++i) {
        const CKTV_OutData& output = Output(i);
        const auto k = static_cast<size_t>(i);
        ShowInRange(m_thresholdSpins[k], output.GetLimitThreshold());
        ShowInRange(m_attackSpins[k], output.GetLimitAttack());
        m_releases[k].SetCurSel(output.GetLimitRelease());
        // The record stores "off" flags while the buttons show "on", so a flag of 0 gives a
        // checked button.
        const bool first = !output.GetMicMixOff();
        const bool second = !output.GetMusicMixOff();
        m_mixLeft[k].SetCheck(first);
        m_mixRight[k].SetCheck(second);
        // The choice is worked out from the two switches instead of being read from the record;
        // the present selection goes in as a third input.
        m_mixChoices[k].SetCurSel(MixChoiceFor(first, second, m_mixChoices[k].GetCurSel()));
    }
}

HBRUSH CCurSYSDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Only the dialog's own background gets the page brush; requests from the controls go to the
    // base class.
    if (nCtlColor != CTLCOLOR_DLG)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}

BOOL CCurSYSDlg::PreTranslateMessage(MSG* pMsg)
{
    // Taken from the window the key was sent to, so it still names that control after the focus
    // has moved.
    const int id = ::GetDlgCtrlID(pMsg->hwnd);
    const bool enter = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
    // The focus moves first, so that the focused edit reports its focus lost (and its flag).
    if (!ParkEnterOrEscape(*this, *pMsg))
        return CDialog::PreTranslateMessage(pMsg);
    // Escape is swallowed without any action; returning TRUE for both keys keeps the dialog from
    // treating them as OK or Cancel and closing.
    if (enter)
        HandleEnter(id);
    return TRUE;
}

// Relies on the focus having left the edit already, so that its focus-lost handler has run. Enter
// in an info line goes through the test for a change, while on the update button it updates
// unconditionally.
void CCurSYSDlg::HandleEnter(int id)
{
    switch (id) {
    case IDC_SYS_INFO_FIRST:
    case IDC_SYS_INFO_SECOND:
        UpdateInfoIfModified();
        break;
    case IDC_SYS_INFO_UPDATE:
        OnUpdateInfo();
        break;
    case IDC_SYS_PASSWORD:
    case IDC_SYS_LOCK:
        // Enter in the password field acts as a press of the lock button. The click is posted, so
        // it is handled only after this key message is finished.
        PostMessage(WM_COMMAND, MAKEWPARAM(IDC_SYS_LOCK, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(IDC_SYS_LOCK)->GetSafeHwnd()));
        break;
    default:
        break;
    }
}

// The index is not checked here; callers pass 0..kSystemPageOutputs - 1.
CKTV_OutData& CCurSYSDlg::Output(int i) const { return *m_data.GetOutput(i); }

CFontStatic* CCurSYSDlg::Caption(int id)
{
    // The position found is the index of the member: 9136 stands at position 11 and gives
    // m_captions[11]. An id that is not listed gives null.
    const auto* found = std::find(std::begin(kCaptionIds), std::end(kCaptionIds), id);
    return found == std::end(kCaptionIds) ? nullptr : &m_captions[static_cast<size_t>(found - kCaptionIds)];
}

CSxGroupBox* CCurSYSDlg::Group(int id)
{
    // The same search over the group ids: 5613 gives m_groups[3], an unlisted id null.
    const auto* found = std::find(std::begin(kGroupIds), std::end(kGroupIds), id);
    return found == std::end(kGroupIds) ? nullptr : &m_groups[static_cast<size_t>(found - kGroupIds)];
}
