// The crossover controls beside the graph show the current output's filters.

#include "editors/EditorSelection.h"
#include "app/RT6600View.h"
#include "app/ViewFields.h"
#include "model/KTV_Data.h"

// Reads the output named by g_currentChannel, so callers set that first. Without a record the
// controls keep their old values. Family and slope codes serve directly as list indices.
void CRT6600View::RefreshCrossover()
{
    const CKTV_OutData* output = m_data->GetOutput(g_currentChannel);
    if (!output)
        return;
    const CFilter& hpf = *output->GetHPF();
    const CFilter& lpf = *output->GetLPF();
    m_hpfFamily.SetCurSel(hpf.GetFamily());
    m_hpfSlope.SetCurSel(hpf.GetSlope());
    ShowInRange(m_hpfSpin, hpf.GetFreq());
    m_lpfFamily.SetCurSel(lpf.GetFamily());
    m_lpfSlope.SetCurSel(lpf.GetSlope());
    ShowInRange(m_lpfSpin, lpf.GetFreq());
}
