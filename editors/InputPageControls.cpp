// The input pages' handlers: each reads its control, calls the setter of the
// input's record or of one of its filters, and redraws the graph with that
// filter.

#include "controls/NumSpinRange.h"
#include "editors/CrossoverRules.h"
#include "editors/InputPage.h"
#include "model/Filter.h"
#include "model/InputRecord.h"
#include "platform/ui/ButtonMessages.h"

namespace {

// The band of a row's edit or spin; -1 for another id.
int BandOf(int id, int editRow, int spinRow)
{
    // Each row holds nine consecutive ids, so the offset from the row's first id is the band. With
    // a row starting at 3000, id 3008 gives band 8 and 3009 belongs to no band of that row. A
    // caller with a single row passes it twice.
    for (int first : {editRow, spinRow})
        if (id >= first && id < first + kInputBands)
            return id - first;
    return -1;
}

}  // namespace

// The filter is looked up through Record() at each call and not kept, so a change of record needs
// no update here. The page must be bound and the band must exist, because both pointers are
// dereferenced at once.
CFilter& CInputPage::Band(int band) const { return *Record()->GetBand(band); }

CFilter& CInputPage::CrossoverFilter(bool highPass) const
{
    return highPass ? *Record()->GetHPF() : *Record()->GetLPF();
}

// Returns true once the id is handled. The value rows are tried first, then the single controls,
// the band rows and last the derived page, so OnOwnCommand sees only ids that nothing here has
// claimed.
bool CInputPage::OnControl(int id)
{
    for (int v = 0; v < IN_VALUE_COUNT; ++v) {
        const ValueRowIds& row = m_ids.values[static_cast<size_t>(v)];
        if (id == row.edit || id == row.spin) {
            ApplyValue(v);
            return true;
        }
    }
    if (id == m_ids.polarityButton)
        OnPolarityButton();
    else if (id == m_ids.hpf.edit || id == m_ids.hpf.spin)
        ApplyCrossoverFreq(true);
    else if (id == m_ids.lpf.edit || id == m_ids.lpf.spin)
        ApplyCrossoverFreq(false);
    else if (id == m_ids.allBypass)
        OnAllBypass();
    else
        return OnBandControl(id) || OnOwnCommand(id);
    return true;
}

bool CInputPage::OnBandControl(int id)
{
    const BandRowIds& rows = m_ids.bands;
    if (const int b = BandOf(id, rows.freqEdit, rows.freqSpin); b >= 0) {
        Band(b).SetFreq(Column(b).freqSpin.GetPos(), 1);
        Redraw(b);
    } else if (const int b = BandOf(id, rows.widthEdit, rows.widthSpin); b >= 0) {
        // The bandwidth and Q controls are two views of one stored bandwidth index; the flag tells
        // which of them was edited.
        ApplyWidthIndex(b, false);
    } else if (const int b = BandOf(id, rows.qEdit, rows.qSpin); b >= 0) {
        ApplyWidthIndex(b, true);
    } else if (const int b = BandOf(id, rows.gainEdit, rows.gainSpin); b >= 0) {
        AfterBandGain(b, TakeSpinValue(Column(b).gainSpin, Column(b).fader));
    } else if (const int b = BandOf(id, rows.bypass, rows.bypass); b >= 0) {
        Column(b).ApplyBandOff(Band(b), Column(b).bypass.GetCheck() == BST_CHECKED);
        // One band's switch can decide whether everything is bypassed, so the bypass-all box is
        // compared with the record after the filter has changed.
        SyncAllBypass();
        Redraw(b);
    } else {
        return false;
    }
    return true;
}

bool CInputPage::OnChoice(int id)
{
    if (id == m_ids.polarityList) {
        // GetCurSel gives -1 when nothing is selected, and that must not reach the record as a
        // polarity.
        if (const int choice = m_polarityList.GetCurSel(); choice >= 0)
            Record()->SetPolarity(choice);
    } else if (id == m_ids.hpf.slope || id == m_ids.hpf.family) {
        ApplyCrossoverChoice(true, id == m_ids.hpf.family);
    } else if (id == m_ids.lpf.slope || id == m_ids.lpf.family) {
        ApplyCrossoverChoice(false, id == m_ids.lpf.family);
    } else if (const int b = BandOf(id, m_ids.bands.type, m_ids.bands.type); b >= 0) {
        ApplyBandType(b);
    } else {
        return OnOwnChoice(id);
    }
    return true;
}

void CInputPage::ApplyValue(int value)
{
    const int code = ValueSpin(value).GetPos();
    switch (value) {
    case IN_GATE: Record()->SetNoiseGate(code); break;
    case IN_DELAY: Record()->SetDelay(code); break;
    // The limiter is the remaining value. It goes through a virtual setter that each derived page
    // directs to its own record.
    default: SetLimitThreshold(code); break;
    }
}

void CInputPage::OnPolarityButton()
{
    // The toggle starts from the record and not from the button's look: 0 becomes 1, any other
    // value becomes 0. The button is then set to match.
    const int polarity = Record()->GetPolarity() ? 0 : 1;
    Record()->SetPolarity(polarity);
    m_polarityButton.SetCheck(polarity);
}

// The edited filter is held so that the high-pass stays at or below the low-pass.
void CInputPage::ApplyCrossoverFreq(bool highPass)
{
    CNumSpin& spin = highPass ? m_hpf.spin : m_lpf.spin;
    const int asked = spin.GetPos();
    // Only the edited filter gives way; the other one's spin serves as the bound. With the
    // low-pass spin at 200, a high-pass request of 250 becomes 200, and that value goes both to
    // the spin and to the filter.
    const int freq = highPass ? std::min(asked, m_lpf.spin.GetPos()) : LimitLowPass(asked, m_hpf.spin.GetPos());
    if (freq != asked)
        spin.SetPos(freq);
    CrossoverFilter(highPass).SetFreq(freq, 1);
    Redraw(highPass ? kInputGraphHpf : kInputGraphLpf);
}

void CInputPage::ApplyCrossoverChoice(bool highPass, bool family)
{
    Crossover& x = highPass ? m_hpf : m_lpf;
    const int choice = (family ? x.family : x.slope).GetCurSel();
    if (choice < 0)
        return;
    CFilter& filter = CrossoverFilter(highPass);
    // A family's list index is stored as it is. A slope's index has to be translated with the
    // filter's mode, the reverse of what LoadCrossover does when it picks the item.
    if (family)
        filter.SetFamily(choice, 1);
    else
        filter.SetSlope(SlopeOfItem(choice, filter.GetFilterMode()), 1);
    Redraw(highPass ? kInputGraphHpf : kInputGraphLpf);
}

// Only the shelves choose a type: 6 or 12 dB.
void CInputPage::ApplyBandType(int band)
{
    const int choice = Column(band).type.GetCurSel();
    // Without the shelf test, a parametric band would fall into the else branch below and be given
    // a high-shelf type.
    if (choice < 0 || !IsShelf(band))
        return;
    if (band == 0)
        Band(band).SetLowShelf(choice);
    else
        Band(band).SetHighShelf(choice);
    // The frequency is read back from the filter, so the spin agrees with whatever the type setter
    // left there.
    ShowInRange(Column(band).freqSpin, Band(band).GetFreq());
    Redraw(band);
}

void CInputPage::ApplyWidthIndex(int band, bool fromQ)
{
    Band(band).SetBandwidthIndex(Column(band).TakeWidthIndex(fromQ));
    Redraw(band);
}

// The order matters: the gain is applied first, so that the bypass-all box and the graph both
// reflect the filter as ApplyGain left it.
void CInputPage::AfterBandGain(int band, int index)
{
    Column(band).ApplyGain(Band(band), index);
    SyncAllBypass();
    Redraw(band);
}
