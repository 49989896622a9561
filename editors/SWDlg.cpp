/*
 * Sets up the subwoofer page and routes its input. Create makes the window, OnInitDialog binds the
 * controls to members and then configures them, and SetReferences hands over the record, sender
 * and graph the handlers work on. The message map joins a field's edit and spin to one handler,
 * and a band's number is its id less the first id of its row. Until an output record is bound,
 * commands are swallowed and slider messages ignored, so the handlers use m_output without testing
 * it.
 */
#include "editors/SWDlg.h"

#include <algorithm>

#include "controls/DialogBrush.h"
#include "controls/FStatic.h"
#include "editors/CrossoverRules.h"
#include "editors/EditorPage.h"
#include "editors/EditorSelection.h"
#include "editors/OutputChannelBlock.h"
#include "editors/PageKeys.h"
#include "editors/SubwooferValues.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ComboBoxMessages.h"
#include "res/SubwooferPageTemplate.h"

namespace {

constexpr int kGroupIds[] = {7503, 7500, 7502, 7501};
// Positions match the slots of m_lists, and List finds its control by them, so a new id needs a
// place here and a larger array there.
constexpr int kListIds[] = {IDC_SW_RELEASE, IDC_SW_POLARITY, IDC_SW_HPF_FAMILY,
                            IDC_SW_HPF_SLOPE, IDC_SW_LPF_FAMILY, IDC_SW_LPF_SLOPE};
// The first seven on the block's colour, the rest on the bands'.
constexpr int kCaptionIds[] = {7510, 7520, 1864, 7540, 7537, 7531, 7534, 7550, 7555, 7690, 7692,
                               7560, 7561, 7562, 7563, 7564, 7570, 7571, 7572};
// Splits kCaptionIds by position: 7510 to 7534 take places 0 to 6, and 7550 at place 7 is the
// first in the bands' colour.
constexpr size_t kBlockCaptions = 7;

}  // namespace

// Typing a number and turning the spin are the same change, so both ids lead to one handler, which
// reads the spin.
#define SW_VALUE_COMMANDS(value, handler)                  \
    ON_COMMAND(SubwooferValueSpecOf(value).edit, handler)  \
    ON_COMMAND(SubwooferValueSpecOf(value).spin, handler)

// The range includes both its ends, hence the -1: three bands take first to first + 2.
#define SW_BAND_COMMANDS(first, handler) ON_COMMAND_RANGE(first, first + kSubwooferBands - 1, handler)

BEGIN_MESSAGE_MAP(CSWDlg, CDialog)
    ON_WM_CTLCOLOR()
    SW_VALUE_COMMANDS(SW_GAIN, OnGain)
    SW_VALUE_COMMANDS(SW_DELAY, OnDelay)
    SW_VALUE_COMMANDS(SW_THRESHOLD, OnLimitThreshold)
    SW_VALUE_COMMANDS(SW_ATTACK, OnLimitAttack)
    SW_VALUE_COMMANDS(SW_MIC_MIX, OnMicMix)
    SW_VALUE_COMMANDS(SW_MUSIC_MIX, OnMusicMix)
    SW_VALUE_COMMANDS(SW_EFFECT_MIX, OnEffectMix)
    ON_CBN_SELCHANGE(IDC_SW_RELEASE, OnLimitRelease)
    ON_CBN_SELCHANGE(IDC_SW_POLARITY, OnPolarity)
    ON_BN_CLICKED(IDC_SW_POLARITY_BUTTON, OnPolarityButton)
    ON_BN_CLICKED(IDC_SW_MIX_SWITCH, OnMicMixSwitch)
    ON_BN_CLICKED(IDC_SW_MIX_SWITCH + 1, OnMusicMixSwitch)
    ON_BN_CLICKED(IDC_SW_MIX_SWITCH + 2, OnEffectMixSwitch)
    ON_CBN_SELCHANGE(IDC_SW_HPF_FAMILY, OnHpfFamily)
    ON_CBN_SELCHANGE(IDC_SW_HPF_SLOPE, OnHpfSlope)
    ON_CBN_SELCHANGE(IDC_SW_LPF_FAMILY, OnLpfFamily)
    ON_CBN_SELCHANGE(IDC_SW_LPF_SLOPE, OnLpfSlope)
    ON_COMMAND(IDC_SW_HPF_EDIT, OnHpfFreq)
    ON_COMMAND(IDC_SW_HPF_SPIN, OnHpfFreq)
    ON_COMMAND(IDC_SW_LPF_EDIT, OnLpfFreq)
    ON_COMMAND(IDC_SW_LPF_SPIN, OnLpfFreq)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_SW_BAND_TYPE, IDC_SW_BAND_TYPE + kSubwooferBands - 1, OnTypeChange)
    SW_BAND_COMMANDS(IDC_SW_BAND_FREQ_EDIT, OnFreqCommand)
    SW_BAND_COMMANDS(IDC_SW_BAND_FREQ_SPIN, OnFreqCommand)
    SW_BAND_COMMANDS(IDC_SW_BAND_WIDTH_EDIT, OnWidthCommand)
    SW_BAND_COMMANDS(IDC_SW_BAND_WIDTH_SPIN, OnWidthCommand)
    SW_BAND_COMMANDS(IDC_SW_BAND_Q_EDIT, OnQCommand)
    SW_BAND_COMMANDS(IDC_SW_BAND_Q_SPIN, OnQCommand)
    SW_BAND_COMMANDS(IDC_SW_BAND_GAIN_EDIT, OnGainCommand)
    SW_BAND_COMMANDS(IDC_SW_BAND_GAIN_SPIN, OnGainCommand)
    SW_BAND_COMMANDS(IDC_SW_BAND_BYPASS, OnBypassClicked)
    ON_BN_CLICKED(IDC_SW_ALL_BYPASS, OnAllBypass)
    ON_MESSAGE(WM_SLIDER_MOVING, OnSliderMoving)
    ON_MESSAGE(WM_SLIDER_MOVED, OnSliderMoved)
END_MESSAGE_MAP()

CSWDlg::CSWDlg() : CDialog(IDD_SUBWOOFER_PAGE) {}

BOOL CSWDlg::Create(CWnd* parent, const CRect& rect)
{
    return CreateHiddenPage(*this, IDD_SUBWOOFER_PAGE, parent, rect);
}

// Without data m_output is null and the page drops its input. With data the current channel's
// output is bound here, but the controls are not filled until LoadChannel runs.
void CSWDlg::SetReferences(CBulkTransfers* sends, CKTV_Data* data, CFStatic* graph)
{
    m_sends = sends;
    m_data = data;
    m_output = data ? data->GetOutput(g_currentChannel) : nullptr;
    m_graph = graph;
}

void CSWDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int b = 0; b < kSubwooferBands; ++b)
        Column(b).Bind(pDX, kSwBandRows, b);
    for (int v = 0; v < SW_VALUE_COUNT; ++v) {
        DDX_Control(pDX, SubwooferValueSpecOf(v).edit, ValueEdit(v));
        DDX_Control(pDX, SubwooferValueSpecOf(v).spin, ValueSpin(v));
    }
    for (size_t k = 0; k < m_lists.size(); ++k)
        DDX_Control(pDX, kListIds[k], m_lists[k]);
    for (size_t k = 0; k < m_mixSwitches.size(); ++k)
        DDX_Control(pDX, IDC_SW_MIX_SWITCH + static_cast<int>(k), m_mixSwitches[k]);
    for (size_t k = 0; k < m_groups.size(); ++k)
        DDX_Control(pDX, kGroupIds[k], m_groups[k]);
    // The id table sets the bound, so m_captions must have room for its 19 entries.
    for (size_t k = 0; k < std::size(kCaptionIds); ++k)
        DDX_Control(pDX, kCaptionIds[k], m_captions[k]);
    DDX_Control(pDX, IDC_SW_HPF_EDIT, m_hpfFreq);
    DDX_Control(pDX, IDC_SW_HPF_SPIN, m_hpfSpin);
    DDX_Control(pDX, IDC_SW_LPF_EDIT, m_lpfFreq);
    DDX_Control(pDX, IDC_SW_LPF_SPIN, m_lpfSpin);
    DDX_Control(pDX, IDC_SW_POLARITY_BUTTON, m_polarityButton);
    DDX_Control(pDX, IDC_SW_ALL_BYPASS, m_allBypass);
}

BOOL CSWDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the members to their windows.
    // SetupControls works on those windows and so comes second.
    CDialog::OnInitDialog();
    SetupControls();
    return TRUE;
}

void CSWDlg::SetupControls()
{
    for (CSxGroupBox& group : m_groups) {
        group.SetColors(RGB(221, 19, 123), 0);
        group.SetLineWidth(2);
    }
    for (size_t k = 0; k < std::size(kCaptionIds); ++k)
        SetCaptionLook(m_captions[k], k < kBlockCaptions ? kBlockCaptionColor : kBandCaptionColor);
    for (int v = 0; v < SW_VALUE_COUNT; ++v)
        SetupValueField(SubwooferValueSpecOf(v), ValueEdit(v), ValueSpin(v));
    ValueSpin(SW_DELAY).SetPos(0);
    for (CButtonRadio& mix : m_mixSwitches)
        mix.SetTextColor(RGB(0, 0, 0));
    // The high-pass type's fixed end texts belong to a 20..1000 Hz range; this
    // one ends at 100 Hz, so it shows its frequency as it is.
    m_hpfFreq.SetType(NET_FREQ_HZ, "");
    m_hpfSpin.SetBuddy(&m_hpfFreq);
    // The ranges bound what OnHpfFreq and OnLpfFreq read from the spins: 20 to 100 Hz here, 20 to
    // 20000 Hz for the low-pass.
    m_hpfSpin.SetRange32(20, kSubwooferHighPassCeiling);
    m_lpfFreq.SetType(NET_FREQ_HZ, "");
    m_lpfSpin.SetBuddy(&m_lpfFreq);
    m_lpfSpin.SetRange32(20, 20000);
    for (ShelfBandColumn& column : m_columns) {
        column.Setup();
        column.fader.SetMargins(5, 1, 1, 2);
    }
}

// Looks the list up by the id's place in kListIds. The id must be one of those, because there is
// no result for an unknown one.
CComboBox& CSWDlg::List(int id)
{
    const auto at = std::find(std::begin(kListIds), std::end(kListIds), id) - std::begin(kListIds);
    return m_lists[static_cast<size_t>(at)];
}

CFontStatic* CSWDlg::Caption(int id)
{
    const auto at = std::find(std::begin(kCaptionIds), std::end(kCaptionIds), id) - std::begin(kCaptionIds);
    // An id missing from the table gives position 19, the size of m_captions, and so null.
    return at < static_cast<std::ptrdiff_t>(m_captions.size()) ? &m_captions[static_cast<size_t>(at)] : nullptr;
}

HBRUSH CSWDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The page brush is for the dialog's own background; controls get theirs through the base
    // class.
    if (nCtlColor != CTLCOLOR_DLG)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}

BOOL CSWDlg::PreTranslateMessage(MSG* pMsg)
{
    // FALSE lets the message go on to its window without the dialog treating it as one of its own
    // keys.
    if (PageSkipsDialogKeys(*this, *pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

// TRUE reports the command as handled, so no handler runs with a null record.
BOOL CSWDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Until a host binds the records there is nothing to edit.
    return m_output ? CDialog::OnCommand(wParam, lParam) : TRUE;
}

LRESULT CSWDlg::OnSliderMoving(WPARAM wParam, LPARAM)
{
    const int id = static_cast<int>(wParam);
    // Slider messages do not pass through OnCommand, so the record is tested here as well. wParam
    // holds the fader's id: IDC_SW_BAND_FADER + 1 is band 1.
    if (m_output && InSwRow(id, IDC_SW_BAND_FADER))
        ApplySliderGain(id - IDC_SW_BAND_FADER);
    return 1;
}

LRESULT CSWDlg::OnSliderMoved(WPARAM wParam, LPARAM lParam) { return OnSliderMoving(wParam, lParam); }

// The message map sends ids from these two rows, so one outside the edit row lies in the spin row:
// spinRow + 2 gives band 2.
int CSWDlg::BandOf(UINT id, int editRow, int spinRow)
{
    const int n = static_cast<int>(id);
    return InSwRow(n, editRow) ? n - editRow : n - spinRow;
}

void CSWDlg::Redraw(int band) const
{
    if (m_graph)
        m_graph->Redraw(band);
}
