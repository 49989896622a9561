/*
 * Builds the compact page, binds its controls and routes their messages to the band, high-pass and
 * channel handlers. The dialog's initialisation binds the controls first, and SetupControls then
 * gives them types, ranges and colours. The id tables run parallel to the member arrays, so
 * binding and lookup by id depend on one order. SetReferences supplies the record and the graph,
 * and commands and fader moves are dropped while either is absent. Key-downs skip the dialog's own
 * navigation.
 */
#include "editors/SLRCENDlg.h"

#include <algorithm>

#include "controls/DialogBrush.h"
#include "controls/FStatic.h"
#include "editors/EditorPage.h"
#include "editors/EditorSelection.h"
#include "editors/OutputChannelBlock.h"
#include "editors/PageKeys.h"
#include "model/KTV_Data.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ComboBoxMessages.h"

namespace {

// The first three take the page's frame colour; the equaliser's keeps the plain one.
constexpr int kGroupIds[] = {7013, 7012, 7010, 7011};
// Counts from the front of kGroupIds, so the order of that table decides which groups are
// coloured.
constexpr size_t kColouredGroups = 3;
// Same order as m_lists: DoDataExchange binds by position and List searches this table for the
// position.
constexpr int kListIds[] = {IDC_CP_RELEASE, IDC_CP_POLARITY, IDC_CP_HPF_FAMILY, IDC_CP_HPF_SLOPE};
// The first seven on the block's colour, the rest on the bands'.
constexpr int kCaptionIds[] = {7020, 7030, 1862, 7060, 7053, 7041, 7050, 7055,
                               7070, 7073, 7071, 7074, 7072, 7075, 7076, 7077};
// Also a count from the front: captions at positions 0..6 take the block's colour, 7..15 the
// bands'.
constexpr size_t kBlockCaptions = 7;

// Offset of the last band in a row of ids, 2 for three bands, since the message map's ranges
// include their end.
constexpr int kLastBand = kCompactBands - 1;

}  // namespace

// Maps one row of band controls, first to first + 2, to a handler that gets the control's id and
// works out the band from it.
#define CP_BAND_COMMANDS(first, handler) ON_COMMAND_RANGE(first, first + kLastBand, handler)

// An edit and its spin lead to the same handler, so typing and stepping take one path. The value
// ranges run from the edit's id to the spin's, and the mix range adds 2 to reach the third input's
// spin. Faders report through their own messages instead of commands.
BEGIN_MESSAGE_MAP(CSLRCENDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_COMMAND_RANGE(IDC_CP_GAIN_EDIT, IDC_CP_GAIN_SPIN, OnValueCommand)
    ON_COMMAND_RANGE(IDC_CP_DELAY_EDIT, IDC_CP_DELAY_SPIN, OnValueCommand)
    ON_COMMAND_RANGE(IDC_CP_THRESHOLD_EDIT, IDC_CP_THRESHOLD_SPIN, OnValueCommand)
    ON_COMMAND_RANGE(IDC_CP_ATTACK_EDIT, IDC_CP_ATTACK_SPIN, OnValueCommand)
    ON_COMMAND_RANGE(IDC_CP_MIX_EDIT, IDC_CP_MIX_SPIN + 2, OnValueCommand)
    ON_CBN_SELCHANGE(IDC_CP_RELEASE, OnLimitRelease)
    ON_CBN_SELCHANGE(IDC_CP_POLARITY, OnPolarity)
    ON_BN_CLICKED(IDC_CP_POLARITY_BUTTON, OnPolarityButton)
    ON_COMMAND_RANGE(IDC_CP_MIX_SWITCH, IDC_CP_MIX_SWITCH + 2, OnMixSwitch)
    ON_CBN_SELCHANGE(IDC_CP_HPF_FAMILY, OnHpfFamily)
    ON_CBN_SELCHANGE(IDC_CP_HPF_SLOPE, OnHpfSlope)
    ON_COMMAND(IDC_CP_HPF_EDIT, OnHpfFreq)
    ON_COMMAND(IDC_CP_HPF_SPIN, OnHpfFreq)
    ON_CONTROL_RANGE(CBN_SELCHANGE, kCompactBandRows.type, kCompactBandRows.type + kLastBand, OnTypeChange)
    CP_BAND_COMMANDS(kCompactBandRows.freqEdit, OnFreqCommand)
    CP_BAND_COMMANDS(kCompactBandRows.freqSpin, OnFreqCommand)
    CP_BAND_COMMANDS(kCompactBandRows.widthEdit, OnWidthCommand)
    CP_BAND_COMMANDS(kCompactBandRows.widthSpin, OnWidthCommand)
    CP_BAND_COMMANDS(kCompactBandRows.qEdit, OnQCommand)
    CP_BAND_COMMANDS(kCompactBandRows.qSpin, OnQCommand)
    CP_BAND_COMMANDS(kCompactBandRows.gainEdit, OnGainCommand)
    CP_BAND_COMMANDS(kCompactBandRows.gainSpin, OnGainCommand)
    CP_BAND_COMMANDS(kCompactBandRows.bypass, OnBypassClicked)
    ON_BN_CLICKED(IDC_CP_ALL_BYPASS, OnAllBypass)
    ON_MESSAGE(WM_SLIDER_MOVING, OnSliderMoving)
    ON_MESSAGE(WM_SLIDER_MOVED, OnSliderMoved)
END_MESSAGE_MAP()

CSLRCENDlg::CSLRCENDlg() : CDialog(IDD_COMPACT_PAGE) {}

BOOL CSLRCENDlg::Create(CWnd* parent, const CRect& rect)
{
    return CreateHiddenPage(*this, IDD_COMPACT_PAGE, parent, rect);
}

// The output is looked up here from the channel current at the time of the call. With null data
// m_output becomes null too, which keeps the page inert.
void CSLRCENDlg::SetReferences(CBulkTransfers* sends, CKTV_Data* data, CFStatic* graph)
{
    m_sends = sends;
    m_data = data;
    m_output = data ? data->GetOutput(g_currentChannel) : nullptr;
    m_graph = graph;
}

void CSLRCENDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Each column binds its own controls, taking the row ids and its band number.
    for (int b = 0; b < kCompactBands; ++b)
        Column(b).Bind(pDX, kCompactBandRows, b);
    for (int v = 0; v < CP_VALUE_COUNT; ++v) {
        DDX_Control(pDX, CompactValueSpecOf(v).edit, ValueEdit(v));
        DDX_Control(pDX, CompactValueSpecOf(v).spin, ValueSpin(v));
    }
    for (size_t k = 0; k < m_lists.size(); ++k)
        DDX_Control(pDX, kListIds[k], m_lists[k]);
    for (size_t k = 0; k < m_mixSwitches.size(); ++k)
        DDX_Control(pDX, IDC_CP_MIX_SWITCH + static_cast<int>(k), m_mixSwitches[k]);
    for (size_t k = 0; k < m_groups.size(); ++k)
        DDX_Control(pDX, kGroupIds[k], m_groups[k]);
    // Goes by the table's length, so kCaptionIds must not outgrow the 16 captions in m_captions.
    for (size_t k = 0; k < std::size(kCaptionIds); ++k)
        DDX_Control(pDX, kCaptionIds[k], m_captions[k]);
    DDX_Control(pDX, IDC_CP_HPF_EDIT, m_hpfFreq);
    DDX_Control(pDX, IDC_CP_HPF_SPIN, m_hpfSpin);
    DDX_Control(pDX, IDC_CP_POLARITY_BUTTON, m_polarityButton);
    DDX_Control(pDX, IDC_CP_ALL_BYPASS, m_allBypass);
}

BOOL CSLRCENDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members to their windows.
    // SetupControls needs those windows, so it has to come second.
    CDialog::OnInitDialog();
    SetupControls();
    return TRUE;
}

// The combo boxes keep their template items and the polarity list stays
// empty until the texts, which also give the POL button its faces.
void CSLRCENDlg::SetupControls()
{
    // The fourth group, the equaliser's, is left out and keeps its default look.
    for (size_t k = 0; k < kColouredGroups; ++k) {
        m_groups[k].SetColors(RGB(221, 19, 123), 0);
        m_groups[k].SetLineWidth(2);
    }
    for (size_t k = 0; k < std::size(kCaptionIds); ++k)
        SetCaptionLook(m_captions[k], k < kBlockCaptions ? kBlockCaptionColor : kBandCaptionColor);
    for (int v = 0; v < CP_VALUE_COUNT; ++v)
        SetupValueField(CompactValueSpecOf(v), ValueEdit(v), ValueSpin(v));
    ValueSpin(CP_DELAY).SetPos(0);
    for (CButtonRadio& mix : m_mixSwitches)
        mix.SetTextColor(RGB(0, 0, 0));
    // The type is set before the edit becomes the spin's buddy, the order SetupValueField keeps as
    // well.
    m_hpfFreq.SetType(NET_FREQ_HZ, "");
    m_hpfSpin.SetBuddy(&m_hpfFreq);
    m_hpfSpin.SetRange32(20, 20000);
    for (ShelfBandColumn& column : m_columns) {
        column.Setup();
        column.fader.SetMargins(5, 1, 1, 2);
    }
}

// The id must be one of kListIds, as its position there is used directly as the index into
// m_lists.
CComboBox& CSLRCENDlg::List(int id)
{
    const auto at = std::find(std::begin(kListIds), std::end(kListIds), id) - std::begin(kListIds);
    return m_lists[static_cast<size_t>(at)];
}

CFontStatic* CSLRCENDlg::Caption(int id)
{
    // An unknown id gives position 16, the size of m_captions, and so null. ApplyControlTexts
    // relies on that null to treat the control as an ordinary window.
    const auto at = std::find(std::begin(kCaptionIds), std::end(kCaptionIds), id) - std::begin(kCaptionIds);
    return at < static_cast<std::ptrdiff_t>(m_captions.size()) ? &m_captions[static_cast<size_t>(at)] : nullptr;
}

HBRUSH CSLRCENDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Only the dialog's own background is replaced; the colours of child controls stay with the
    // base class.
    if (nCtlColor != CTLCOLOR_DLG)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}

BOOL CSLRCENDlg::PreTranslateMessage(MSG* pMsg)
{
    // FALSE means the message was not consumed: a key-down still reaches the focused control, but
    // the dialog does not use it for navigation.
    if (PageSkipsDialogKeys(*this, *pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

// Returning TRUE reports the command as handled, so none of the command handlers in the message
// map runs.
BOOL CSLRCENDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Until a host binds the record and the graph there is nothing to edit.
    return m_output && m_graph ? CDialog::OnCommand(wParam, lParam) : TRUE;
}

LRESULT CSLRCENDlg::OnSliderMoving(WPARAM wParam, LPARAM)
{
    const int band = static_cast<int>(wParam) - kCompactBandRows.fader;
    // Fader messages do not pass through OnCommand, so the check for record and graph is repeated
    // here, along with the band's range.
    if (m_output && m_graph && band >= 0 && band < kCompactBands)
        ApplySliderGain(band);
    return 1;
}

// The final position is applied like any other one during the drag.
LRESULT CSLRCENDlg::OnSliderMoved(WPARAM wParam, LPARAM lParam) { return OnSliderMoving(wParam, lParam); }

// Tests the edit row first and takes any other id as one of the spin row. With rows at 100 and
// 140, id 101 gives band 1 and id 142 gives 142 - 140 = 2.
int CSLRCENDlg::BandOf(UINT id, int editRow, int spinRow)
{
    const int n = static_cast<int>(id);
    return n >= editRow && n <= editRow + kLastBand ? n - editRow : n - spinRow;
}

void CSLRCENDlg::Redraw(int band) const
{
    // Unlike the command handlers, this may be reached before a graph is bound, and then it does
    // nothing.
    if (m_graph)
        m_graph->Redraw(band);
}
