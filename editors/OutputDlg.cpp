/*
 * Builds the output page, routes its commands, and shows the current output's bands. The host
 * calls SetReferences and then LoadChannel, which caches the output in m_output; band access goes
 * through that pointer until the next load. Commands from a band's edit or spin are reduced to a
 * band number by BandOf. Two separate highlights, one for a label and one for an edit, are tracked
 * by band, with -1 for none.
 */
#include "editors/OutputDlg.h"

#include "controls/ButtonBitmaps.h"
#include "controls/FStatic.h"
#include "editors/EditorPage.h"
#include "editors/EditorSelection.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/ComboBoxMessages.h"
#include "res/OutputPageTemplate.h"

// An edit and its spin lead to the same handler, so typing and stepping take one path. The band
// rows use id ranges, while the channel block's controls are mapped one by one.
BEGIN_MESSAGE_MAP(COutputDlg, CDialog)
    ON_WM_PAINT()
    ON_COMMAND_RANGE(IDC_BAND_FREQ_EDIT, LastOfRow(IDC_BAND_FREQ_EDIT), OnFreqCommand)
    ON_COMMAND_RANGE(IDC_BAND_FREQ_SPIN, LastOfRow(IDC_BAND_FREQ_SPIN), OnFreqCommand)
    ON_COMMAND_RANGE(IDC_BAND_WIDTH_EDIT, LastOfRow(IDC_BAND_WIDTH_EDIT), OnWidthCommand)
    ON_COMMAND_RANGE(IDC_BAND_WIDTH_SPIN, LastOfRow(IDC_BAND_WIDTH_SPIN), OnWidthCommand)
    ON_COMMAND_RANGE(IDC_BAND_GAIN_EDIT, LastOfRow(IDC_BAND_GAIN_EDIT), OnGainCommand)
    ON_COMMAND_RANGE(IDC_BAND_GAIN_SPIN, LastOfRow(IDC_BAND_GAIN_SPIN), OnGainCommand)
    ON_COMMAND_RANGE(IDC_BAND_BYPASS, LastOfRow(IDC_BAND_BYPASS), OnBypassClicked)
    ON_BN_CLICKED(IDC_ALL_BYPASS, OnAllBypass)
    ON_BN_CLICKED(IDC_ALL_BYPASS_CHECK, OnAllBypass)
    ON_BN_CLICKED(IDC_EQ_MODE, OnEqModeSwitch)
    ON_CBN_SELCHANGE(1001, OnHpfFamily)
    ON_CBN_SELCHANGE(1014, OnHpfSlope)
    ON_COMMAND(1004, OnHpfFreq)
    ON_COMMAND(1351, OnHpfFreq)
    ON_CBN_SELCHANGE(1013, OnLpfFamily)
    ON_CBN_SELCHANGE(1015, OnLpfSlope)
    ON_COMMAND(1005, OnLpfFreq)
    ON_COMMAND(1352, OnLpfFreq)
    ON_COMMAND(1010, OnLimitThreshold)
    ON_COMMAND(1308, OnLimitThreshold)
    ON_COMMAND(1609, OnLimitAttack)
    ON_COMMAND(1613, OnLimitAttack)
    ON_CBN_SELCHANGE(1614, OnLimitRelease)
    ON_COMMAND(1625, OnGain)
    ON_COMMAND(1626, OnGain)
    ON_CBN_SELCHANGE(1861, OnPolarity)
    ON_COMMAND(6720, OnMicMix)
    ON_COMMAND(6730, OnMicMix)
    ON_COMMAND(6721, OnMusicMix)
    ON_COMMAND(6731, OnMusicMix)
    ON_COMMAND(6723, OnEffectMix)
    ON_COMMAND(6733, OnEffectMix)
    ON_BN_CLICKED(6710, OnMicMixSwitch)
    ON_BN_CLICKED(6711, OnMusicMixSwitch)
    ON_MESSAGE(WM_SLIDER_MOVING, OnSliderMoving)
    ON_MESSAGE(WM_SLIDER_MOVED, OnSliderMoved)
END_MESSAGE_MAP()

COutputDlg::COutputDlg() : CDialog(IDD_OUTPUT_PAGE) {}

BOOL COutputDlg::CreatePage(CWnd* parent, const CRect& rect)
{
    return CreateHiddenPage(*this, IDD_OUTPUT_PAGE, parent, rect);
}

// The data pointer must be set before LoadChannel, which uses it unchecked. The graph may be null,
// in which case Redraw does nothing.
void COutputDlg::SetReferences(CLinkGroupSends* sends, CKTV_Data* data, CFStatic* graph)
{
    m_sends = sends;
    m_data = data;
    m_graph = graph;
}

void COutputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Columns and ids share the band index, so column i always holds the controls of band i.
    for (int i = 0; i < kPageBands; ++i)
        Column(i).Bind(pDX, i);
    m_block.Bind(pDX);
    DDX_Control(pDX, IDC_EQ_MODE, m_eqMode);
    DDX_Control(pDX, IDC_ALL_BYPASS, m_allBypass);
    DDX_Control(pDX, IDC_ALL_BYPASS_CHECK, m_allBypassCheck);
    DDX_Control(pDX, IDC_WIDTH_CAPTION, m_widthCaption);
    DDX_Control(pDX, IDC_GAIN_CAPTION, m_gainCaption);
}

BOOL COutputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_backgroundZh.LoadBitmap(287);
    m_backgroundEn.LoadBitmap(286);
    m_highlightedLabel = -1;
    m_highlightedBand = -1;
    // This has to follow the base OnInitDialog, whose data exchange attaches the controls that are
    // set up here.
    SetupControls();
    ApplyLayoutMode(0);
    return TRUE;
}

void COutputDlg::SetupControls()
{
    m_block.Setup();
    SetCaptionLook(m_widthCaption, kBandCaptionColor);
    SetCaptionLook(m_gainCaption, kBandCaptionColor);
    m_allBypass.SetBitmaps(8822, 8823, 8823, 8820, 8821, 8821);
    for (OutputBandColumn& column : m_columns)
        column.Setup();
}

void COutputDlg::OnPaint()
{
    CPaintDC dc(this);
    // The background is chosen at each paint from the current language, which is why both bitmaps
    // stay loaded.
    CBitmap& background = g_langChinese ? m_backgroundZh : m_backgroundEn;
    BlitBitmap(dc, background, GetBitmapWidth(background), GetBitmapHeight(background));
}

void COutputDlg::SetLanguageTexts()
{
    if (g_langChinese)
        m_eqMode.SetBitmaps(3313, 3313, 3313, 3312, 3312, 3312);
    else
        m_eqMode.SetBitmaps(3311, 3311, 3311, 3310, 3310, 3310);
    m_block.SetLanguageTexts();
    m_gainCaption.SetText(g_langChinese ? "增益/dB" : "Gain/dB");
    m_widthCaption.SetText(g_langChinese ? "带宽/Oct" : "BW/Oct");
}

void COutputDlg::LoadChannel()
{
    m_block.SetCrossoverRanges();
    // Changing g_currentChannel alone doesn't move the page: edits keep going to this output until
    // LoadChannel runs again. The assignment comes before the band loop because Band() reads
    // through m_output.
    m_output = m_data->GetOutput(g_currentChannel);
    RefreshAllBypassState();
    m_geq = m_output->GetGEQMode();
    m_eqMode.SetCheck(m_geq);
    EnableBandEdits(m_geq);
    for (int i = 0; i < kPageBands; ++i) {
        CFilter& band = Band(i);
        OutputBandColumn& column = Column(i);
        column.freqSpin.SetPos(band.GetFreq());
        column.widthSpin.SetPos(band.GetBandwidthIndex());
        column.ShowGain(band.GetGainIndex());
        // The fader is a member of this page, so the page has to outlive any use of the pointer
        // passed here.
        band.SetNotifyWnd(&column.fader);
        ShowBandBypass(band.IsBypassed(), i);
    }
    ApplyLayoutMode(1);
    // With on set to 0 the band argument doesn't matter: both calls only clear whatever was marked
    // on the channel shown before.
    HighlightBandLabel(0, 0);
    HighlightEdit(0, BAND_EDIT_GAIN, 0);
}

// In GEQ mode the frequency and width edits are locked and the gain edit is left alone.
void COutputDlg::EnableBandEdits(int geq)
{
    for (OutputBandColumn& column : m_columns) {
        column.freq.EnableWindow(!geq);
        column.width.EnableWindow(!geq);
    }
}

// At most one label is marked. Marking band 7 while band 4 is marked first turns 4 black, then 7
// red; switching off clears the marked one, whichever band is passed.
void COutputDlg::HighlightBandLabel(int band, int on)
{
    if (m_highlightedLabel >= 0)
        Column(m_highlightedLabel).MarkLabel(false);
    m_highlightedLabel = on ? band : -1;
    if (on)
        Column(band).MarkLabel(true);
}

void COutputDlg::HighlightEdit(int band, int kind, int on)
{
    // The old edit is found from the stored band and kind together, so it must lose its colour
    // before either is overwritten below.
    if (m_highlightedBand >= 0)
        Column(m_highlightedBand).Edit(m_highlightedKind).EnableColor(FALSE);
    m_highlightedBand = on ? band : -1;
    m_highlightedKind = kind;
    if (on)
        Column(band).Edit(kind).EnableColor(TRUE);
}

int COutputDlg::HighlightedLabel() const { return m_highlightedLabel < 0 ? -1 : IDC_BAND_LABEL + m_highlightedLabel; }

int COutputDlg::HighlightedEdit() const
{
    if (m_highlightedBand < 0)
        return -1;
    // The table is indexed by edit kind, so its order has to match the values of BAND_EDIT_FREQ,
    // BAND_EDIT_WIDTH and BAND_EDIT_GAIN.
    constexpr int kRows[] = {IDC_BAND_FREQ_EDIT, IDC_BAND_WIDTH_EDIT, IDC_BAND_GAIN_EDIT};
    return kRows[m_highlightedKind] + m_highlightedBand;
}

// An id outside the edit row is taken to be from the spin row without a further check, so callers
// may pass ids of these two rows only. Both editRow + 4 and spinRow + 4 give band 4.
int COutputDlg::BandOf(UINT id, int editRow, int spinRow)
{
    const int n = static_cast<int>(id);
    return InRow(n, editRow) ? n - editRow : n - spinRow;
}

// Valid only after LoadChannel has set m_output, and for bands the output has, as neither pointer
// is checked.
CFilter& COutputDlg::Band(int band) const { return *m_output->GetBand(band); }

void COutputDlg::Redraw(int band) const
{
    if (m_graph)
        m_graph->Redraw(band);
}
