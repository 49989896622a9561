/*
 * Builds a channel's filters, sums their responses into a curve and converts them to and from
 * archive bytes and band records. Each Build method empties the set, adds the bands in index order
 * and then the high-pass and the low-pass, and GetHPF and GetLPF find the crossovers by that
 * position alone. SetGraphRect has to run before RecalcCurve or ShowFilterCurve, because those two
 * use the plot height it stores and rewrite only the rows of the points.
 */
#include "model/KTVEQ.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>
#include <vector>

#include "model/BlockLayouts.h"
#include "model/ValueConversions.h"
#include "platform/core/CArchive.h"
#include "platform/core/CMemFile.h"

IMPLEMENT_SERIAL(CKTVEQ, CObArray, 1)

CKTVEQ::CKTVEQ() = default;

CKTVEQ::~CKTVEQ() { RemoveAll(); }

void CKTVEQ::RemoveAll()
{
    // The array holds bare pointers, so the filters are deleted here, before the base class drops
    // the entries.
    for (int i = 0; i < GetSize(); ++i) delete GetFilter(i);
    CObArray::RemoveAll();
}

void CKTVEQ::AddBands(const int* freqs, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* band = new CFilter;
        Add(band);
        band->SetType(FILTER_PEQ);
        band->SetItem(i);
        band->SetFreq(freqs[i], 1);
    }
}

// The type comes first, so that a low-pass starts out sending 20000 Hz.
CFilter* CKTVEQ::AddCrossover(int type, int freq, int byUser, int item)
{
    auto* xover = new CFilter;
    Add(xover);
    xover->SetType(type);
    xover->SetIsBand(0);
    xover->SetItem(item);
    xover->SetFamily(XOVER_BUTTERWORTH, 0);
    xover->SetFreq(freq, byUser);
    return xover;
}

void CKTVEQ::BuildOutputSet(int lastBand, int xoverItem, int channelKind, int hpfFreq, int lpfFreq)
{
    RemoveAll();
    // lastBand is an index, so 30 gives 31 bands; 40 is cut to 31 and -1 gives none.
    AddBands(g_outputBandFreqs, std::clamp(lastBand + 1, 0, 31));
    for (auto [type, freq] : {std::pair{FILTER_HPF, hpfFreq}, std::pair{FILTER_LPF, lpfFreq}})
        AddCrossover(type, freq, 0, xoverItem)->SetChannelKind(channelKind);
}

// Microphone and music: a low shelf, parametric bands, a high shelf, and
// crossovers limited to 12 and 24 dB/Oct.
void CKTVEQ::BuildInputSet(const int* freqs, int lastBand, int xoverItem, int lpfFreq)
{
    RemoveAll();
    // At least two bands remain, so that the low shelf and the high shelf fall on different
    // filters; a lastBand of 0 becomes 1.
    lastBand = std::clamp(lastBand, 1, 8);
    AddBands(freqs, lastBand + 1);
    GetFilter(0)->SetLowShelf(0);
    GetFilter(lastBand)->SetHighShelf(0);
    for (auto [type, freq] : {std::pair{FILTER_HPF, 20}, std::pair{FILTER_LPF, lpfFreq}}) {
        CFilter* xover = AddCrossover(type, freq, 1, xoverItem);
        xover->SetSlope(0, 0);
        xover->SetFilterMode(1);
    }
}

void CKTVEQ::BuildMicSet(int lastBand, int xoverItem, int lpfFreq)
{
    BuildInputSet(g_inputBandFreqs[0], lastBand, xoverItem, lpfFreq);
}

void CKTVEQ::BuildMusicSet(int lastBand, int xoverItem, int lpfFreq)
{
    BuildInputSet(g_inputBandFreqs[1], lastBand, xoverItem, lpfFreq);
}

void CKTVEQ::BuildEffectSet(int lastBand, int xoverItem, int lpfFreq)
{
    RemoveAll();
    AddBands(g_effectBandFreqs, std::clamp(lastBand + 1, 0, 3));
    for (auto [type, freq] : {std::pair{FILTER_HPF, 20}, std::pair{FILTER_LPF, lpfFreq}}) {
        CFilter* xover = AddCrossover(type, freq, 1, xoverItem);
        xover->SetFilterMode(1);
        xover->SetChannelKind(6);
    }
}

CFilter* CKTVEQ::GetHPF() const
{
    // A set of 33 filters has its high-pass at 31. The set must have been built first, as an empty
    // one would ask for index -2.
    CFilter* hpf = GetFilter(GetSize() - 2);
    assert(hpf->GetType() == FILTER_HPF);
    return hpf;
}

CFilter* CKTVEQ::GetLPF() const
{
    CFilter* lpf = GetFilter(GetSize() - 1);
    assert(lpf->GetType() == FILTER_LPF);
    return lpf;
}

void CKTVEQ::SetGraphRect(const CRect& plot)
{
    m_plotHeight = plot.Height();
    m_plotWidth = plot.Width();
    const auto& columns = GridColumnsX(m_plotWidth);
    // Every point starts on the middle row, which gives a flat line until a curve is calculated.
    for (int i = 0; i < kGridPoints; ++i)
        m_curve[i] = CPoint(columns[i] + kPlotLeft, m_plotHeight / 2);
    for (int i = 0; i < GetSize(); ++i) GetFilter(i)->SetGraphSize(plot);
}

void CKTVEQ::RecalcCurve()
{
    double sum[kGridPoints] = {};
    for (int f = 0; f < GetSize(); ++f) {
        const double* response = GetFilter(f)->GetResponse();
        // Responses add up point by point: +3 from one filter and -1 from another make 2 there.
        for (int i = 0; i < kGridPoints; ++i) sum[i] += response[i];
    }
    for (int i = 0; i < kGridPoints; ++i) {
        m_curve[i].y = GainToY(sum[i], m_plotHeight) + kPlotTop;
        m_smooth[i].y = static_cast<float>(GainToYExact(sum[i], m_plotHeight) + kPlotTop);
    }
}

void CKTVEQ::ShowFilterCurve(int index)
{
    const double* response = GetFilter(index)->GetResponse();
    for (int i = 0; i < kGridPoints; ++i) m_curve[i].y = GainToY(response[i], m_plotHeight) + kPlotTop;
}

void CKTVEQ::CopyFrom(const CKTVEQ& other)
{
    // Only the counts are compared: a set of 33 filters takes nothing from one of 11.
    if (other.GetSize() != GetSize()) return;
    for (int i = 0; i < GetSize(); ++i) GetFilter(i)->CopyFrom(*other.GetFilter(i));
}

void CKTVEQ::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (int i = 0; i < GetSize(); ++i) GetFilter(i)->Serialize(ar);
        return;
    }
    // Take the whole set's bytes first, so that a short archive throws before
    // any filter has changed.
    std::vector<BYTE> bytes(static_cast<size_t>(GetSize()) * CFilter::kSerializedBytes);
    // The archive holds no filter count, so the size of this set decides how much is read.
    ar.ReadExactly(bytes.data(), static_cast<UINT>(bytes.size()));
    CMemFile file(std::move(bytes));
    CArchive filters(&file, CArchive::load);
    for (int i = 0; i < GetSize(); ++i) GetFilter(i)->Serialize(filters);
}

const BYTE* CKTVEQ::PackBand(int index)
{
    const CFilter* f = GetFilter(index);
    BandRecord record;
    record.freq = static_cast<std::uint16_t>(f->GetSendFreq());
    // A bypassed filter goes out as 600, the code of gain index 200, while it keeps its own gain;
    // otherwise an index of 150 becomes 550.
    record.gainCode = static_cast<std::uint16_t>(f->IsBypassed() ? 600 : f->GetGainIndex() + 400);
    record.bandwidthIndex = static_cast<std::uint16_t>(f->GetBandwidthIndex());
    record.slope = f->GetSlopeByte();
    record.type = f->GetTypeByte();
    static_assert(sizeof(record) == sizeof(m_bandRecord));
    std::memcpy(m_bandRecord, &record, sizeof(m_bandRecord));
    return m_bandRecord;
}

// The 16-bit fields count as signed, and every value is kept as it came, so
// that the same bytes are sent back; the filter guards its own use of them.
void CKTVEQ::UnpackBand(const BandRecord& record, int index)
{
    CFilter* f = GetFilter(index);
    // A code of 65535 reads as -1 and gives index -401; 550 gives 150 again.
    f->SetGainIndex(static_cast<std::int16_t>(record.gainCode) - 400);
    f->SetBandwidthIndex(static_cast<std::int16_t>(record.bandwidthIndex));
    f->SetSlope(record.slope, 1);
    f->SetType(record.type);
    // The frequency follows the type, since setting a low-pass type puts its own send frequency in
    // place.
    f->SetFreq(static_cast<std::int16_t>(record.freq), 1);
    f->StepSendFreq(0);
}
