// The input pages' whole-record operations: texts, loads from the record and
// bypass-all, which has the input's block sent whole.

#include <vector>

#include "controls/NumSpinRange.h"
#include "editors/BypassAllQuestion.h"
#include "editors/CrossoverRules.h"
#include "editors/InputPage.h"
#include "editors/ListChoice.h"
#include "editors/OutputChannelBlock.h"
#include "editors/PageTexts.h"
#include "model/Filter.h"
#include "model/InputRecord.h"
#include "platform/ui/ButtonMessages.h"

namespace {

constexpr const char* kLowShelfZh[] = {"低架/6", "低架/12"};
constexpr const char* kLowShelfEn[] = {"Lo/6", "Lo/12"};
constexpr const char* kHighShelfZh[] = {"高架/6", "高架/12"};
constexpr const char* kHighShelfEn[] = {"Hi/6", "Hi/12"};
constexpr const char* kPeakZh[] = {"参量"};
constexpr const char* kPeakEn[] = {"PEQ"};

// Indexed by IN_GATE and IN_DELAY. The limiter has no entry because its label differs between the
// two pages and comes from their ids.
constexpr LanguageText kValueLabels[] = {{"噪声门", "Noisegate"}, {"延时", "Delay"}};
// The order must follow InputPageIds::columnLabels, since SetLanguageTexts pairs the two by index.
constexpr LanguageText kColumnLabels[] = {
    {"类型", "Type"}, {"频率/Hz", "Freq/Hz"}, {"带宽/Oct", "BW/Oct"}, {"Q值", "Q"}, {"增益/dB", "Gain/dB"}};

}  // namespace

void CInputPage::SetLanguageTexts()
{
    std::vector<ControlText> texts = {
        {m_ids.values[IN_GATE].label, kValueLabels[0]},
        {m_ids.values[IN_DELAY].label, kValueLabels[1]},
        {m_ids.values[IN_LIMITER].label, m_ids.limiterLabel},
        {m_ids.polarityLabel, {"相位", "Polarity"}},
        {m_ids.hpf.label, {"低切", "HPF"}},
        {m_ids.lpf.label, {"高切", "LPF"}},
        {m_ids.allBypass, {"总旁路", "All ByPass"}},
    };
    for (size_t k = 0; k < m_ids.columnLabels.size(); ++k)
        texts.push_back({m_ids.columnLabels[k], kColumnLabels[k]});
    for (int b = 0; b < kInputBands; ++b)
        texts.push_back({m_ids.bands.bypass + b, {"旁路", "ByPass"}});
    // Caption is virtual, so the lookup also reaches captions that a derived page adds.
    ApplyControlTexts(*this, texts, [this](int id) { return Caption(id); });
    for (int b = 0; b < kInputBands; ++b)
        SetDlgItemText(m_ids.bands.title + b, BandTitle(b));
    // The gate's "OFF" is a text of the language.
    ValueEdit(IN_GATE).UpdateText();
    ValueEdit(IN_LIMITER).UpdateText();
    ShowPolarityFaces(m_polarityButton);
    // The lists are refilled with their selection kept, because this method does not load the
    // choices from the record again.
    RefillKeepingSelection(m_polarityList, PolarityItems());
    RefillKeepingSelection(m_hpf.family, FamilyItems());
    RefillKeepingSelection(m_lpf.family, FamilyItems());
    FillBandTypes();
}

// The lists depend on LastBand(), so they need filling again whenever it changes. With LastBand()
// at 6, band 6 gets the high-shelf list, while bands 7 and 8 get the disabled peak list.
void CInputPage::FillBandTypes()
{
    for (int b = 0; b < kInputBands; ++b) {
        CComboBox& type = Column(b).type;
        if (b == 0)
            RefillKeepingSelection(type, PickItems(kLowShelfZh, kLowShelfEn));
        else if (b == LastBand())
            RefillKeepingSelection(type, PickItems(kHighShelfZh, kHighShelfEn));
        else
            RefillKeepingSelection(type, PickItems(kPeakZh, kPeakEn));
        type.EnableWindow(IsShelf(b));
    }
}

void CInputPage::LoadChannel()
{
    // The layout comes first, since LastBand() can depend on the mode and decides below which
    // bands are loaded and which one is the high shelf.
    ShowByMode();
    CInputRecord& record = *Record();
    // The order must be that of InputValue, because the loop uses one index for both the array and
    // the spins.
    const int values[IN_VALUE_COUNT] = {record.GetNoiseGate(), record.GetDelay(), record.GetLimitThreshold()};
    for (int v = 0; v < IN_VALUE_COUNT; ++v)
        ShowInRange(ValueSpin(v), values[v]);
    LoadCrossover(m_hpf, *record.GetHPF());
    LoadCrossover(m_lpf, *record.GetLPF());
    ShowChoice(m_polarityList, record.GetPolarity());
    m_polarityButton.SetCheck(record.GetPolarity());
    SyncAllBypass();
    for (int b = 0; b <= LastBand(); ++b)
        LoadBand(b);
}

void CInputPage::LoadCrossover(Crossover& x, const CFilter& filter)
{
    ShowInRange(x.spin, filter.GetFreq());
    // The list position of a slope depends on the filter's mode, so the stored slope is converted
    // before it is shown.
    ShowChoice(x.slope, ItemOfSlope(filter.GetSlope(), filter.GetFilterMode()));
    ShowChoice(x.family, filter.GetFamily());
}

// Expects a band from 0 to LastBand(). It also ties the filter to this page's fader, which
// RefreshBand leaves as it is.
void CInputPage::LoadBand(int band)
{
    CFilter& filter = Band(band);
    ShelfBandColumn& column = Column(band);
    filter.SetNotifyWnd(&column.fader);
    if (band == 0)
        ShowChoice(column.type, filter.GetLowShelfSlope());
    else if (band == LastBand())
        ShowChoice(column.type, filter.GetHighShelfSlope());
    else
        ShowChoice(column.type, filter.GetType());
    ShowInRange(column.freqSpin, filter.GetFreq());
    // The shelves choose a slope in the type list instead of a width, so their width controls are
    // not loaded.
    if (!IsShelf(band))
        column.ShowWidth(filter.GetBandwidthIndex());
    column.ShowGain(filter.GetGainIndex());
    column.ShowBypass(filter.IsBypassed());
}

void CInputPage::RefreshBand(int band)
{
    // The crossover numbers 9 and 10 lie above every band, so they must be tested before the range
    // check, which would drop them. Only their frequency is refreshed, not slope or family.
    if (band == kInputGraphHpf || band == kInputGraphLpf) {
        const bool highPass = band == kInputGraphHpf;
        ShowInRange(highPass ? m_hpf.spin : m_lpf.spin, CrossoverFilter(highPass).GetFreq());
        return;
    }
    // The limit moves with the layout: when LastBand() is 6, a refresh of band 7 or 8 changes
    // nothing.
    if (band < 0 || band > LastBand())
        return;
    const CFilter& filter = Band(band);
    ShelfBandColumn& column = Column(band);
    ShowInRange(column.freqSpin, filter.GetFreq());
    if (!IsShelf(band))
        column.ShowWidth(filter.GetBandwidthIndex());
    column.ShowGain(filter.GetGainIndex());
    column.ShowBypass(filter.IsBypassed());
    SyncAllBypass();
}

void CInputPage::SyncAllBypass()
{
    const int all = Record()->IsAllBypassed() ? BST_CHECKED : BST_UNCHECKED;
    // The box is set only when its state differs, which spares needless updates as this runs after
    // every gain or bypass edit.
    if (m_allBypass.GetCheck() != all)
        m_allBypass.SetCheck(all);
}

// The box's present state is taken as the request, and RunBypassAll puts the question to the user
// through the callback it is given.
void CInputPage::OnAllBypass()
{
    const int request = m_allBypass.GetCheck() == BST_CHECKED;
    const auto outcome = RunBypassAll(*Record(), request, AskBypassAllYesNo);
    // The box is set before the confirmation test, so that after a refusal it shows the state the
    // outcome reports and not the one just clicked.
    m_allBypass.SetCheck(outcome.state ? BST_CHECKED : BST_UNCHECKED);
    if (!outcome.confirmed)
        return;
    // All nine bands are updated, including those above LastBand(), because the switch covers the
    // whole record.
    for (int b = 0; b < kInputBands; ++b)
        Column(b).ShowAfterBypassAll(Band(b), outcome.state);
    ResendRecord();
    // No single filter was edited, so -1 is passed in place of a band number.
    Redraw(-1);
}
