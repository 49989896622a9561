// The crossover edits beside the graph: each reaches the current output's
// filter as a user change (the filter marks itself pending for the worker)
// and the same value reaches the crossover links of its group.

#include "app/RT6600View.h"
#include "editors/CrossoverRules.h"
#include "editors/EditorSelection.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"

namespace {

constexpr int kHighPassBand = 31;
constexpr int kLowPassBand = 32;

// A const output still hands out modifiable filters, which is why the callers can set values
// through the result.
CFilter& CrossoverOf(const CKTV_OutData& output, bool highPass) { return highPass ? *output.GetHPF() : *output.GetLPF(); }

}  // namespace

// Reads one value from the current output's filter and sets it on each linked output, with 1
// marking a user change. The getter and setter must belong to the same property, or one property's
// value would land in another.
void CRT6600View::CopyCrossoverValue(bool highPass, FilterGetter get, FilterSetter set)
{
    const CKTV_OutData* current = m_data->GetOutput(g_currentChannel);
    if (!current)
        return;
    const int value = (CrossoverOf(*current, highPass).*get)();
    ForEachCrossoverLinkedOutput(g_currentChannel,
                                 [&](CKTV_OutData& output) { (CrossoverOf(output, highPass).*set)(value, 1); });
}

// The current filter is set first because CopyCrossoverValue reads the value back from it. Linked
// outputs thus receive what the filter holds after the call, not the argument itself.
void CRT6600View::ApplyCrossoverValue(bool highPass, FilterGetter get, FilterSetter set, int value)
{
    CKTV_OutData* output = m_data->GetOutput(g_currentChannel);
    if (!output)
        return;
    (CrossoverOf(*output, highPass).*set)(value, 1);
    CopyCrossoverValue(highPass, get, set);
    m_graph.Redraw(highPass ? kHighPassBand : kLowPassBand);
}

void CRT6600View::ApplyCrossoverChoice(CComboBox& list, bool highPass, FilterGetter get, FilterSetter set)
{
    const int choice = list.GetCurSel();
    // GetCurSel gives -1 when nothing is selected, and that must not reach the filter as a family
    // or slope.
    if (choice >= 0)
        ApplyCrossoverValue(highPass, get, set, choice);
}

// Takes a frequency that is already limited. If the spin stands at 500 and the limit gave 400, the
// spin is moved to 400 and the filter gets 400; when they agree, the spin is left alone.
void CRT6600View::ApplyCrossoverFreq(bool highPass, CNumSpin& spin, int freq)
{
    if (spin.GetPos() != freq)
        spin.SetPos(freq);
    ApplyCrossoverValue(highPass, &CFilter::GetFreq, &CFilter::SetFreq, freq);
}

void CRT6600View::OnHpfFamily() { ApplyCrossoverChoice(m_hpfFamily, true, &CFilter::GetFamily, &CFilter::SetFamily); }

void CRT6600View::OnHpfSlope() { ApplyCrossoverChoice(m_hpfSlope, true, &CFilter::GetSlope, &CFilter::SetSlope); }

void CRT6600View::OnLpfFamily() { ApplyCrossoverChoice(m_lpfFamily, false, &CFilter::GetFamily, &CFilter::SetFamily); }

void CRT6600View::OnLpfSlope() { ApplyCrossoverChoice(m_lpfSlope, false, &CFilter::GetSlope, &CFilter::SetSlope); }

void CRT6600View::OnHpfFreq()
{
    // The high pass is limited by the low pass's position and by the channel; the low pass below
    // is limited by the high pass alone.
    ApplyCrossoverFreq(true, m_hpfSpin, LimitHighPass(m_hpfSpin.GetPos(), m_lpfSpin.GetPos(), g_currentChannel));
}

void CRT6600View::OnLpfFreq()
{
    ApplyCrossoverFreq(false, m_lpfSpin, LimitLowPass(m_lpfSpin.GetPos(), m_hpfSpin.GetPos()));
}

// This and the functions below pass on a value the current filter already holds. They neither
// change that filter nor redraw the graph.
void CRT6600View::CopyHpfFamilyToLinks() { CopyCrossoverValue(true, &CFilter::GetFamily, &CFilter::SetFamily); }

void CRT6600View::CopyHpfSlopeToLinks() { CopyCrossoverValue(true, &CFilter::GetSlope, &CFilter::SetSlope); }

void CRT6600View::CopyHpfFreqToLinks() { CopyCrossoverValue(true, &CFilter::GetFreq, &CFilter::SetFreq); }

void CRT6600View::CopyLpfFamilyToLinks() { CopyCrossoverValue(false, &CFilter::GetFamily, &CFilter::SetFamily); }

void CRT6600View::CopyLpfSlopeToLinks() { CopyCrossoverValue(false, &CFilter::GetSlope, &CFilter::SetSlope); }

void CRT6600View::CopyLpfFreqToLinks() { CopyCrossoverValue(false, &CFilter::GetFreq, &CFilter::SetFreq); }
