/*
 * Runs an input channel's page on a dialog template and a set of control ids given at
 * construction, so the same code can serve more than one layout. Initialisation binds the members
 * to those ids and sets ranges and looks; ShowPage then sets the texts and loads the channel.
 * Commands are sorted in OnCommand by their notification code, while fader messages come through
 * the message map. Loading, commands and fader moves take effect only while Bound() is true.
 */
#include "editors/InputPage.h"

#include "controls/DialogBrush.h"
#include "controls/FStatic.h"
#include "editors/EditorPage.h"
#include "editors/OutputChannelBlock.h"
#include "editors/PageKeys.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ComboBoxMessages.h"

namespace {

// The edit shows the code times scale minus offset, while the spin's range is in codes: limiter
// code 300 reads 300 x 0.1 - 30 = 0.0 dBu, gate code 100 reads -20 dBu, and the delay's 120 steps
// make 2.5 ms.
struct ValueLook {
    NumEditType type;
    double scale, offset;
    int lower, upper;
};

// Gate (0 off, else code - 120 dBu), delay (1/48 ms steps), limiter
// (-30.0 .. +6.0 dBu); each edit takes at most 8 characters.
constexpr ValueLook kValueLooks[IN_VALUE_COUNT] = {
    {NET_LEVEL_DBU, 1.0, 120.0, 0, 100},
    {NET_DELAY_MS, 1.0, 0.0, 0, 120},
    {NET_LEVEL_DBU_TENTHS, 0.1, 30.0, 0, 360},
};

constexpr COLORREF kGroupColor = RGB(0, 146, 63);

}  // namespace

BEGIN_MESSAGE_MAP(CInputPage, CDialog)
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_SLIDER_MOVING, OnSliderMoving)
    ON_MESSAGE(WM_SLIDER_MOVED, OnSliderMoved)
END_MESSAGE_MAP()

CInputPage::CInputPage(UINT templateId, const InputPageIds& ids)
    : CDialog(templateId), m_templateId(templateId), m_ids(ids)
{
}

BOOL CInputPage::Create(CWnd* parent, const CRect& rect)
{
    return CreateHiddenPage(*this, m_templateId, parent, rect);
}

void CInputPage::SetReferences(CBulkTransfers* sends, CKTV_Data* data, CFStatic* graph)
{
    m_sends = sends;
    m_data = data;
    m_graph = graph;
}

void CInputPage::ShowPage(int nCmdShow)
{
    // An unbound page still shows, but this call sets neither its texts nor its values.
    if (nCmdShow != SW_HIDE && Bound()) {
        SetLanguageTexts();
        LoadChannel();
    }
    ShowWindow(nCmdShow);
}

void CInputPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int b = 0; b < kInputBands; ++b)
        Column(b).Bind(pDX, m_ids.bands, b);
    for (int v = 0; v < IN_VALUE_COUNT; ++v) {
        const ValueRowIds& row = m_ids.values[static_cast<size_t>(v)];
        DDX_Control(pDX, row.label, m_valueCaptions[static_cast<size_t>(v)]);
        DDX_Control(pDX, row.edit, ValueEdit(v));
        DDX_Control(pDX, row.spin, ValueSpin(v));
    }
    for (size_t k = 0; k < m_columnCaptions.size(); ++k)
        DDX_Control(pDX, m_ids.columnLabels[k], m_columnCaptions[k]);
    for (size_t k = 0; k < m_groups.size(); ++k)
        DDX_Control(pDX, m_ids.groups[k], m_groups[k]);
    DDX_Control(pDX, m_ids.polarityLabel, m_polarityCaption);
    DDX_Control(pDX, m_ids.polarityList, m_polarityList);
    DDX_Control(pDX, m_ids.polarityButton, m_polarityButton);
    // Pairs each crossover's controls with its row of ids, so that high-pass and low-pass are
    // bound by the same lines.
    for (auto [x, row] : {std::pair{&m_hpf, &m_ids.hpf}, std::pair{&m_lpf, &m_ids.lpf}}) {
        DDX_Control(pDX, row->label, x->caption);
        DDX_Control(pDX, row->edit, x->edit);
        DDX_Control(pDX, row->spin, x->spin);
        DDX_Control(pDX, row->slope, x->slope);
        DDX_Control(pDX, row->family, x->family);
    }
    DDX_Control(pDX, m_ids.allBypass, m_allBypass);
}

BOOL CInputPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The base call above attaches the members to their windows; InitControls works on those
    // windows and has to follow.
    InitControls();
    return TRUE;
}

// Every band is set up whatever the layout: a layout change only re-ranges
// and shows or hides bands.
void CInputPage::InitControls()
{
    for (CSxGroupBox& group : m_groups) {
        group.SetColors(kGroupColor, 0);
        group.SetLineWidth(2);
    }
    for (CFontStatic& caption : m_valueCaptions)
        SetCaptionLook(caption, kBlockCaptionColor);
    SetCaptionLook(m_polarityCaption, kBlockCaptionColor);
    for (CFontStatic* caption : {&m_hpf.caption, &m_lpf.caption})
        SetCaptionLook(*caption, kBandCaptionColor);
    for (CFontStatic& caption : m_columnCaptions)
        SetCaptionLook(caption, kBandCaptionColor);
    for (int v = 0; v < IN_VALUE_COUNT; ++v) {
        const ValueLook& look = kValueLooks[v];
        CNumEdit& edit = ValueEdit(v);
        edit.SetScale(look.scale);
        edit.SetOffset(look.offset);
        edit.SetType(look.type, "");
        edit.SetLimitText(8);
        ValueSpin(v).SetBuddy(&edit);
        ValueSpin(v).SetRange32(look.lower, look.upper);
    }
    ValueSpin(IN_DELAY).SetPos(0);
    for (Crossover* x : {&m_hpf, &m_lpf}) {
        x->edit.SetType(NET_FREQ_HZ, "");
        x->spin.SetBuddy(&x->edit);
        x->spin.SetRange32(20, 20000);
    }
    for (ShelfBandColumn& column : m_columns)
        column.Setup();
    // The end bands get their ranges after the loop, so that nothing Setup does to a column can
    // replace them: 20 to 2000 Hz for the first, 2000 to 20000 Hz for the last.
    Column(0).freqSpin.SetRange32(20, 2000);
    Column(kInputBands - 1).freqSpin.SetRange32(2000, 20000);
    Column(kInputBands - 1).freqSpin.SetPos(2000);
}

// Finds a caption by its control id in this page's own id set. An id that belongs to no caption
// gives null, so the result needs a test; the page keeps ownership of what it returns.
CFontStatic* CInputPage::Caption(int id)
{
    for (int v = 0; v < IN_VALUE_COUNT; ++v)
        if (m_ids.values[static_cast<size_t>(v)].label == id)
            return &m_valueCaptions[static_cast<size_t>(v)];
    for (size_t k = 0; k < m_columnCaptions.size(); ++k)
        if (m_ids.columnLabels[k] == id)
            return &m_columnCaptions[k];
    if (id == m_ids.polarityLabel)
        return &m_polarityCaption;
    if (id == m_ids.hpf.label)
        return &m_hpf.caption;
    if (id == m_ids.lpf.label)
        return &m_lpf.caption;
    return nullptr;
}

HBRUSH CInputPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_DLG)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return DialogBackgroundBrush();
}

BOOL CInputPage::PreTranslateMessage(MSG* pMsg)
{
    if (PageSkipsDialogKeys(*this, *pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CInputPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // TRUE marks the command as handled, so until the page is bound its controls change nothing.
    if (!Bound())
        return TRUE;
    // The low word names the control and the high word its notification. The ids are given per
    // page object, so they are compared at run time and not listed in the static message map.
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // An edit commits, a spin steps and a button is clicked with code 0.
    const bool handled = code == CBN_SELCHANGE ? OnChoice(id) : code == 0 && OnControl(id);
    return handled ? TRUE : CDialog::OnCommand(wParam, lParam);
}

LRESULT CInputPage::OnSliderMoving(WPARAM wParam, LPARAM)
{
    // The band is the distance from the first fader's id, and the range test below has to come
    // before Column and Band, which take it as an index. A gain index of 0 is applied too, because
    // the optional is tested for holding a value, not for the value itself.
    const int band = static_cast<int>(wParam) - m_ids.bands.fader;
    if (Bound() && band >= 0 && band < kInputBands)
        if (const std::optional<int> gainIndex = Column(band).TakeFaderGain(Band(band)))
            AfterBandGain(band, *gainIndex);
    return 1;
}

LRESULT CInputPage::OnSliderMoved(WPARAM wParam, LPARAM lParam) { return OnSliderMoving(wParam, lParam); }

// An id the dialog lacks is skipped, so a caller may list controls that one layout doesn't have.
void CInputPage::ShowControls(std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CInputPage::Redraw(int band) const
{
    if (m_graph)
        m_graph->Redraw(band);
}
