/*
 * Turns a filter's settings into handle, text and outline positions in the plot, and turns mouse
 * drags back into settings. SetGraphSize has to come first, because layouts and drags scale by the
 * stored plot width and height. BeginDrag keeps the distance from the main handle's centre to the
 * mouse, and the drags of that handle subtract it, so the handle does not jump when it is grabbed.
 * The drags hold the model lock while they change the settings.
 */
#include <algorithm>
#include <cmath>

#include "model/Filter.h"
#include "model/ModelLock.h"
#include "model/FilterSlider.h"
#include "model/ValueConversions.h"

namespace {

constexpr int kMainHandle = 16;
constexpr int kBandwidthHalf = 4;

CRect CentredSquare(int cx, int cy, int half) { return CRect(cx - half, cy - half, cx + half, cy + half); }

}  // namespace

void CFilter::SetGraphSize(const CRect& plot)
{
    m_plotWidth = plot.Width();
    m_plotHeight = plot.Height();
    Layout();
    const int zeroRow = GainToY(0, m_plotHeight) + kPlotTop;
    // The first and last outline points stay on the 0 dB row at the plot's sides and close the
    // shape. The grid points take indices 1 ... kGridPoints; their x is set here and
    // RecalcResponse fills in their y.
    m_region[0] = CPoint(kPlotLeft, zeroRow);
    m_region[kRegionPoints - 1] = CPoint(m_plotWidth + kPlotLeft, zeroRow);
    const auto& columns = GridColumnsX(m_plotWidth);
    for (int k = 1; k <= kGridPoints; ++k) m_region[k].x = columns[k - 1] + kPlotLeft;
    RecalcResponse();
}

void CFilter::LayoutBandHandle()
{
    const int w = m_plotWidth;
    const int h = m_plotHeight;
    int x = FreqToX(m_freq, w) - 8;
    int y = GainToY(IsBypassed() ? 0.0 : m_gain, h) - 8;
    // The square may hang half out on the left, so its centre can reach column 0; items above 8
    // are kept wholly inside.
    if (x < -8) x = -8;
    if (y < 1) y = 0;  // never above the plot's top
    if (m_item > 8 && x < 1) x = 0;
    int right = x + kMainHandle;
    int bottom = y + kMainHandle;
    // The right edge is stricter: in a plot 400 wide, a frequency at column 400 gives 392 ... 408,
    // which is moved to 384 ... 400.
    if (right > w) {
        right = w;
        x = w - kMainHandle;
    }
    if (bottom > h) {
        bottom = h;
        y = h - kMainHandle;
    }
    m_handles[HANDLE_MAIN] = CRect(x, y, right, bottom);
    m_handles[HANDLE_MAIN].OffsetRect(kPlotLeft, kPlotTop);
    if (m_type < FILTER_PEQ || m_type > FILTER_HIGH_SHELF) return;
    PlaceBandInfo();
    LayoutBandwidthHandles();
}

// The value text beside the handle, kept inside the plot's right edge and
// moved above the handle near the bottom.
void CFilter::PlaceBandInfo()
{
    const bool peq = m_type == FILTER_PEQ;
    const int reach = peq ? 200 : 110;
    const int widthAtEdge = peq ? 200 : 116;
    const int extra = peq ? 210 : 90;
    const CRect& handle = m_handles[HANDLE_MAIN];
    m_infoRect.top = handle.top + 25;
    if (m_plotWidth + kPlotLeft < handle.right + reach) {
        m_infoRect.right = m_plotWidth + kPlotLeft;
        m_infoRect.left = m_infoRect.right - widthAtEdge;
    } else {
        m_infoRect.left = handle.left;
        m_infoRect.right = handle.right + extra;
    }
    m_infoRect.bottom = handle.bottom + 25;
    // In a plot 300 high, a handle whose bottom is at row 285 or lower gets its text above it.
    if (handle.bottom - kPlotTop >= m_plotHeight - 15) {
        m_infoRect.top = handle.top - 25;
        m_infoRect.bottom = handle.bottom - 25;
    }
}

// One bandwidth above and below the centre frequency, each pushed 10 pixels out.
void CFilter::LayoutBandwidthHandles()
{
    // The main handle must already be placed, since its centre gives the row. At 1000 Hz and one
    // octave the span is 2, so the columns are those of 2000 and 500 Hz.
    const CPoint centre = m_handles[HANDLE_MAIN].CenterPoint();
    const int cy = centre.y + (m_gain >= 0 ? 10 : -10);
    const double span = std::pow(2.0, m_bandwidth);
    const int rightX = FreqToX(m_freq * span, m_plotWidth) + 45;
    const int leftX = FreqToX(m_freq / span, m_plotWidth) + 25;
    m_handles[HANDLE_RIGHT] = CentredSquare(rightX, cy, kBandwidthHalf);
    m_handles[HANDLE_LEFT] = CentredSquare(leftX, cy, kBandwidthHalf);
}

void CFilter::LayoutXoverHandle()
{
    const int w = m_plotWidth;
    const bool highPass = m_type == FILTER_HPF;
    int x = FreqToX(m_freq, w) - 8;
    const int y = GainToY(highPass ? -15 : -17, m_plotHeight);
    if (x < -7) x = -8;
    int right = x + kMainHandle;
    // Unlike a band's handle, this one may hang 8 pixels out on the right, so its centre can reach
    // the last column.
    if (right > w + 8) {
        right = w + 8;
        x = w - 8;
    }
    m_handles[HANDLE_MAIN] = CRect(x, y, right, y + kMainHandle);
    m_handles[HANDLE_MAIN].OffsetRect(kPlotLeft, kPlotTop);
    PlaceXoverInfo();
}

void CFilter::PlaceXoverInfo()
{
    const bool highPass = m_type == FILTER_HPF;
    const CRect& handle = m_handles[HANDLE_MAIN];
    m_infoRect.top = handle.top + (highPass ? 15 : -15);
    if (m_plotWidth + kPlotLeft < handle.right + 50) {
        m_infoRect.right = m_plotWidth + kPlotLeft;
        m_infoRect.left = m_infoRect.right - 66;
    } else {
        m_infoRect.left = handle.left;
        m_infoRect.right = handle.right + 50;
    }
    m_infoRect.bottom = handle.bottom + (highPass ? 25 : 20);
}

void CFilter::BeginDrag(CPoint mouse) { m_dragOffset = mouse - m_handles[HANDLE_MAIN].CenterPoint(); }

// The bandwidth drag works from the mouse column alone: nothing to remember.
void CFilter::BeginBandwidthDrag(CPoint) {}

int CFilter::DragEqHandle(CPoint mouse)
{
    const CModelLock lock;
    if (!m_isBand) return 0;
    const CPoint p = mouse - m_dragOffset;
    const int x = std::clamp(p.x - kPlotLeft, 0, m_plotWidth);
    const int y = std::clamp(p.y - kPlotTop, 0, m_plotHeight);
    const int oldFreq = m_freq;
    const int oldGainIndex = GetGainIndex();
    if (!m_geq) m_freq = XToFreq(x, m_plotWidth);
    // YToGain keeps its half step, so no drag ends strictly inside -0.5 ... +0.5 dB.
    m_gain = std::clamp(YToGain(y, m_plotHeight), -20.0, 20.0);
    // Exactly zero gain switches the band off. Another value clears both off flags, so dragging a
    // bypassed band brings it back.
    if (m_gain == 0) {
        m_bandOff = 1;
    } else {
        m_bandOff = 0;
        m_forcedBypass = 0;
    }
    // Gains are compared by index, so a move within one step is no change; the top row reports a
    // change every time.
    const int changed = m_freq != oldFreq || GetGainIndex() != oldGainIndex || y == 0;
    if (changed) SetFreq(m_freq, 1);
    if ((m_type == FILTER_LOW_SHELF && m_freq > 2000) || (m_type == FILTER_HIGH_SHELF && m_freq < 2000)) SetFreq(2000, 1);
    // Snaps the gain to its 0.1 dB step, so index 230 gives 23 - 20 = 3 dB. It comes before the
    // layout and the response so that both use the snapped value.
    m_gain = GetGainIndex() * 0.1 - 20;
    if (m_slider) m_slider->SetValue(GetGainIndex());
    LayoutBandHandle();
    RecalcResponse();
    return changed;
}

int CFilter::DragBandwidth(CPoint mouse)
{
    const CModelLock lock;
    const double dragged = XToFreq(mouse.x - kPlotLeft, m_plotWidth);
    double octaves;
    // With the centre at 1000 Hz, the left handle at 500 Hz gives log2(2) = 1 octave.
    if (m_dragging[HANDLE_LEFT]) octaves = std::log2(m_freq / dragged);
    else if (m_dragging[HANDLE_RIGHT]) octaves = std::log2(dragged / m_freq);
    else return 1;
    if (octaves > 3.0) octaves = 3.0;
    // The negated test also catches NaN, for which every ordered comparison is false. A handle
    // dragged across the centre gives negative octaves and ends at 0.05 too.
    if (!(octaves >= 0.05)) octaves = 0.05;
    m_bandwidth = octaves;
    SetBandwidthIndex(GetBandwidthIndex());
    return 1;
}

int CFilter::DragXoverHandle(CPoint mouse, int oppositeFreq)
{
    const CModelLock lock;
    if (m_isBand) return 0;
    int x = (mouse - m_dragOffset).x - kPlotLeft;
    const bool leftEdgeTurnsOff = m_channelKind != 8 && m_channelKind != 9;
    // For kinds 8 and 9 the column may stay negative here; NewXoverFreq then keeps the frequency
    // at 20 Hz or more.
    if (leftEdgeTurnsOff && x <= 0) {
        x = 0;
        if (m_type == FILTER_HPF) {
            SetFreq(20, 1);  // a high-pass at 20 Hz is off
            return 1;
        }
    }
    if (x > m_plotWidth) x = m_plotWidth;
    const int freq = XToFreq(x, m_plotWidth);
    if (freq == m_freq) return 0;
    SetFreq(NewXoverFreq(freq, oppositeFreq), 1);
    return 1;
}

// Where a crossover dragged to freq ends, given the other crossover of its
// channel: it does not pass the other one, except as the channel kind allows,
// and stays within 20 ... 20000 Hz even when the other one does not.
int CFilter::NewXoverFreq(int freq, int oppositeFreq) const
{
    return std::clamp(UnclampedXoverFreq(freq, oppositeFreq), 20, 20000);
}

int CFilter::UnclampedXoverFreq(int freq, int oppositeFreq) const
{
    if (m_type == FILTER_HPF) {
        // Kind 6 caps the high-pass at 1000 Hz: with the low-pass at 800, a drag to 900 ends at
        // 800, but a drag to 1200 ends at 1000.
        if (m_channelKind == 6) return freq > oppositeFreq ? (freq >= 1000 ? 1000 : oppositeFreq) : std::min(freq, 1000);
        if (freq <= oppositeFreq) return freq;
        return m_channelKind == 9 && freq == 20000 ? 20000 : oppositeFreq;
    }
    // The mirror case has a floor of 5000 Hz: with the high-pass at 6000, a drag to 5500 ends at
    // 6000 and a drag to 4000 at 5000.
    if (m_channelKind == 6) return freq < oppositeFreq ? (freq <= 5000 ? 5000 : oppositeFreq) : std::max(freq, 5000);
    return freq < oppositeFreq ? oppositeFreq : freq;
}
