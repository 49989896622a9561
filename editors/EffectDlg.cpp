/*
 * Builds the effect page and routes its input. Creation binds the members to their windows, gives
 * them ranges and looks and fits the layout; after that the message map turns edit commits, spin
 * steps, slope choices and fader moves into calls of the Apply methods. Those read the value from
 * a control, write it to the effect record and call Redraw where a curve changes. SetReferences
 * has to supply the record before that, since ShowPage loads from it and the handlers work on
 * m_effect.
 */
#include "editors/EffectDlg.h"

#include "controls/DialogBrush.h"
#include "controls/FStatic.h"
#include "editors/EditorPage.h"
#include "controls/GraphViewFlags.h"
#include "editors/OutputChannelBlock.h"
#include "editors/PageKeys.h"
#include "model/KTV_Data.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ComboBoxMessages.h"
#include "res/EffectPageTemplate.h"

namespace {

// Entry k is bound to m_groups[k], so this order decides what Group(k) returns: 0 echo, 1 reverb,
// 2 crossover, 3 equaliser.
constexpr int kGroupIds[] = {IDC_FX_ECHO_GROUP, IDC_FX_REVERB_GROUP, IDC_FX_XOVER_GROUP, IDC_FX_EQ_GROUP};
constexpr int kEqCaptionIds[] = {IDC_FX_FREQ_CAPTION, IDC_FX_WIDTH_CAPTION, IDC_FX_Q_CAPTION, IDC_FX_GAIN_CAPTION};

}  // namespace

// Edit and spin share a handler because it takes the value from the spin, whichever of the two
// sent the command.
#define FX_PARAM_COMMANDS(param, handler)                  \
    ON_COMMAND(EffectParamSpecOf(param).edit, handler)     \
    ON_COMMAND(EffectParamSpecOf(param).spin, handler)

// The range entries need the ids of a row to be consecutive: frequency edits are 6000 to 6002 and
// width edits start at 6003, so a fourth band would run into the next row.
BEGIN_MESSAGE_MAP(CEffectDlg, CDialog)
    ON_WM_CTLCOLOR()
    FX_PARAM_COMMANDS(FX_ECHO_LEVEL, OnEchoLevel)
    FX_PARAM_COMMANDS(FX_ECHO_DELAY, OnEchoDelay)
    FX_PARAM_COMMANDS(FX_ECHO_SPACE, OnEchoSpace)
    FX_PARAM_COMMANDS(FX_ECHO_REPEAT, OnEchoRepeat)
    FX_PARAM_COMMANDS(FX_ECHO_LO_RATIO, OnEchoLoRatio)
    FX_PARAM_COMMANDS(FX_REVERB_LEVEL, OnReverbLevel)
    FX_PARAM_COMMANDS(FX_REVERB_TIME, OnReverbTime)
    FX_PARAM_COMMANDS(FX_REVERB_PRE_DELAY, OnReverbPreDelay)
    FX_PARAM_COMMANDS(FX_REVERB_LO_RATIO, OnReverbLoRatio)
    ON_COMMAND(IDC_FX_HPF_EDIT, OnHpfFreq)
    ON_COMMAND(IDC_FX_HPF_SPIN, OnHpfFreq)
    ON_COMMAND(IDC_FX_LPF_EDIT, OnLpfFreq)
    ON_COMMAND(IDC_FX_LPF_SPIN, OnLpfFreq)
    ON_CBN_SELCHANGE(IDC_FX_HPF_SLOPE, OnHpfSlope)
    ON_CBN_SELCHANGE(IDC_FX_LPF_SLOPE, OnLpfSlope)
    ON_COMMAND_RANGE(IDC_FX_BAND_FREQ_EDIT, IDC_FX_BAND_FREQ_EDIT + kEffectBands - 1, OnFreqCommand)
    ON_COMMAND_RANGE(IDC_FX_BAND_FREQ_SPIN, IDC_FX_BAND_FREQ_SPIN + kEffectBands - 1, OnFreqCommand)
    ON_COMMAND_RANGE(IDC_FX_BAND_WIDTH_EDIT, IDC_FX_BAND_WIDTH_EDIT + kEffectBands - 1, OnWidthCommand)
    ON_COMMAND_RANGE(IDC_FX_BAND_WIDTH_SPIN, IDC_FX_BAND_WIDTH_SPIN + kEffectBands - 1, OnWidthCommand)
    ON_COMMAND_RANGE(IDC_FX_BAND_Q_EDIT, IDC_FX_BAND_Q_EDIT + kEffectBands - 1, OnQCommand)
    ON_COMMAND_RANGE(IDC_FX_BAND_Q_SPIN, IDC_FX_BAND_Q_SPIN + kEffectBands - 1, OnQCommand)
    ON_COMMAND_RANGE(IDC_FX_BAND_GAIN_EDIT, IDC_FX_BAND_GAIN_EDIT + kEffectBands - 1, OnGainCommand)
    ON_COMMAND_RANGE(IDC_FX_BAND_GAIN_SPIN, IDC_FX_BAND_GAIN_SPIN + kEffectBands - 1, OnGainCommand)
    ON_COMMAND_RANGE(IDC_FX_BAND_BYPASS, IDC_FX_BAND_BYPASS + kEffectBands - 1, OnBypassClicked)
    ON_BN_CLICKED(IDC_FX_ALL_BYPASS, OnAllBypass)
    ON_MESSAGE(WM_SLIDER_MOVING, OnSliderMoving)
    ON_MESSAGE(WM_SLIDER_MOVED, OnSliderMoved)
END_MESSAGE_MAP()

CEffectDlg::CEffectDlg() : CDialog(IDD_EFFECT_PAGE) {}

BOOL CEffectDlg::Create(CWnd* parent, const CRect& rect)
{
    return CreateHiddenPage(*this, IDD_EFFECT_PAGE, parent, rect);
}

void CEffectDlg::ShowPage(int nCmdShow)
{
    // The values are loaded at every show, before the window appears, so changes made to the
    // record while the page was hidden are picked up. Without a record the page still shows, just
    // unloaded.
    if (nCmdShow != SW_HIDE && m_data) {
        LoadData();
        SetLanguageTexts();
    }
    ShowWindow(nCmdShow);
}

void CEffectDlg::SetReferences(CBulkTransfers* sends, CKTV_Data* data, CFStatic* graph)
{
    m_sends = sends;
    m_data = data;
    m_effect = data ? data->GetEffect() : nullptr;
    m_graph = graph;
}

void CEffectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < kEffectParamCount; ++k)
        Row(k).Bind(pDX, EffectParamSpecOf(k));
    for (int i = 0; i < kEffectBands; ++i)
        Column(i).Bind(pDX, i);
    for (size_t k = 0; k < m_groups.size(); ++k)
        DDX_Control(pDX, kGroupIds[k], m_groups[k]);
    for (size_t k = 0; k < m_eqCaptions.size(); ++k)
        DDX_Control(pDX, kEqCaptionIds[k], m_eqCaptions[k]);
    DDX_Control(pDX, IDC_FX_ECHO_TITLE, m_echoTitle);
    DDX_Control(pDX, IDC_FX_HPF_EDIT, m_hpfFreq);
    DDX_Control(pDX, IDC_FX_HPF_SPIN, m_hpfSpin);
    DDX_Control(pDX, IDC_FX_HPF_FADER, m_hpfFader);
    DDX_Control(pDX, IDC_FX_HPF_CAPTION, m_hpfCaption);
    DDX_Control(pDX, IDC_FX_HPF_SLOPE, m_hpfSlope);
    DDX_Control(pDX, IDC_FX_LPF_EDIT, m_lpfFreq);
    DDX_Control(pDX, IDC_FX_LPF_SPIN, m_lpfSpin);
    DDX_Control(pDX, IDC_FX_LPF_FADER, m_lpfFader);
    DDX_Control(pDX, IDC_FX_LPF_CAPTION, m_lpfCaption);
    DDX_Control(pDX, IDC_FX_LPF_SLOPE, m_lpfSlope);
    DDX_Control(pDX, IDC_FX_ALL_BYPASS, m_allBypass);
}

BOOL CEffectDlg::OnInitDialog()
{
    // The base call runs the data exchange that attaches the members to their windows, so
    // SetupControls has to follow it.
    CDialog::OnInitDialog();
    SetupControls();
    ApplyLayoutMode();
    return TRUE;
}

void CEffectDlg::SetupControls()
{
    for (CSxGroupBox& group : m_groups) {
        group.SetColors(RGB(0, 147, 221), 0);
        group.SetLineWidth(2);
    }
    for (int k = 0; k < kEffectParamCount; ++k)
        Row(k).Setup(EffectParamSpecOf(k));
    SetCaptionLook(m_echoTitle, kBlockCaptionColor);
    for (CFontStatic* caption : {&m_hpfCaption, &m_lpfCaption})
        SetCaptionLook(*caption, kBandCaptionColor);
    for (CFontStatic& caption : m_eqCaptions)
        SetCaptionLook(caption, kBandCaptionColor);
    struct Crossover {
        CNumEdit& edit;
        CNumSpin& spin;
        CBitmapSlider& fader;
        NumEditType type;
        int lower, upper, faderMax, table;
    };
    // The spins count in hertz, 20 to 1000 and 5000 to 20000, while the faders count in positions,
    // 0 to 136 and 0 to 48; the value table relates a position to a frequency.
    for (const Crossover& x : {Crossover{m_hpfFreq, m_hpfSpin, m_hpfFader, NET_HPF_FREQ, kFxHpfLowest, kFxHpfHighest, 136,
                                         SLIDER_TABLE_WHOLE},
                               Crossover{m_lpfFreq, m_lpfSpin, m_lpfFader, NET_LPF_FREQ, kFxLpfLowest, kFxLpfHighest, 48,
                                         SLIDER_TABLE_HIGH}}) {
        x.edit.SetType(x.type, "");
        x.spin.SetBuddy(&x.edit);
        x.spin.SetRange32(x.lower, x.upper);
        SkinColumnFader(x.fader);
        x.fader.SetRange(0, x.faderMax);
        x.fader.SetValueTable(x.table);
    }
    for (EffectBandColumn& column : m_columns)
        column.Setup();
}

void CEffectDlg::ApplyLayoutMode()
{
    // Mode 1 shows the slope lists and mode 2 hides them; with another mode they stay as they are.
    if (g_deviceMode != 1 && g_deviceMode != 2)
        return;
    for (CComboBox* slope : {&m_hpfSlope, &m_lpfSlope})
        slope->ShowWindow(g_deviceMode == 1 ? SW_SHOW : SW_HIDE);
}

HBRUSH CEffectDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_DLG)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}

BOOL CEffectDlg::PreTranslateMessage(MSG* pMsg)
{
    // FALSE passes the message on without the base class's dialog key handling.
    if (PageSkipsDialogKeys(*this, *pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

int CEffectDlg::BandOf(UINT id, int editRow, int spinRow)
{
    // Callers pass an id from one of the two rows: with rows 6000 and 6012, id 6001 gives 1 and id
    // 6014 gives 2. An id outside both would give an index no column has.
    const int n = static_cast<int>(id);
    return InFxRow(n, editRow) ? n - editRow : n - spinRow;
}

void CEffectDlg::Redraw(int band) const
{
    // A page without a graph still edits the record. Besides the bands 0 to 4, bypass-all passes
    // -1 here.
    if (m_graph)
        m_graph->Redraw(band);
}
