/*
 * Computes a filter's response at the grid points and converts it to the rows of the plot outline.
 * RecalcResponse picks the design by type, and the Calc methods fill m_response from a section
 * chain. The rows depend on the plot height, so a new height needs a new call.
 */
#include "model/Filter.h"
#include "model/FilterDesign.h"
#include "model/ValueConversions.h"

void CFilter::RecalcResponse()
{
    const bool bypassed = m_forcedBypass || m_bandOff;
    switch (m_type) {
    case FILTER_PEQ:
        if (bypassed) FlatResponse(m_response);
        else CalcPeak();
        break;
    case FILTER_LOW_SHELF:
    case FILTER_HIGH_SHELF:
        if (bypassed) FlatResponse(m_response);
        else CalcShelf();
        break;
    case FILTER_HPF:
        // The end of the range means off: a high-pass at 20 Hz is flat, as is a low-pass at 20000
        // Hz.
        if (m_freq == 20 || m_slope == SLOPE_OFF) FlatResponse(m_response);
        else CalcHighPass();
        break;
    case FILTER_LPF:
        if (m_freq == 20000 || m_slope == SLOPE_OFF) FlatResponse(m_response);
        else CalcLowPass();
        break;
    default:
        FlatResponse(m_response);  // a type byte the device does not have
        break;
    }
    // Shifted by one because point 0 is the outline's left corner.
    for (int k = 0; k < kGridPoints; ++k) m_region[k + 1].y = GainToY(m_response[k], m_plotHeight) + kPlotTop;
}

void CFilter::CalcPeak() { PeakChain(m_freq, m_gain, m_bandwidth).Response(m_response); }

void CFilter::CalcShelf() { ShelfChain(m_type, m_slope, m_freq, m_gain).Response(m_response); }

void CFilter::CalcHighPass()
{
    CrossoverChain(FILTER_HPF, m_family, CrossoverSlopeIndex(m_slope, m_filterMode), m_freq).Response(m_response);
}

void CFilter::CalcLowPass()
{
    CrossoverChain(FILTER_LPF, m_family, CrossoverSlopeIndex(m_slope, m_filterMode), m_freq).Response(m_response);
}
