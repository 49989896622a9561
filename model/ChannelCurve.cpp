#include "model/ChannelCurve.h"

#include "model/KTVEQ.h"
#include "model/ValueConversions.h"

void CChannelCurve::SetGraphRect(const CRect& plot, CKTVEQ& eq)
{
    m_height = plot.Height();
    m_width = plot.Width();
    const auto& columns = GridColumnsX(m_width);
    for (int i = 0; i < kGridPoints; ++i) {
        const double freq = g_freqTable[i + 1];
        m_points[i] = CPoint(columns[i] + kPlotLeft, m_height / 2);
        m_smooth[i].x = static_cast<float>(FreqToXExact(freq, m_width) + kPlotLeft);
    }
    eq.SetGraphRect(plot);
}

void CChannelCurve::TakeRows(const CKTVEQ& eq, int shift)
{
    const CPoint* rows = eq.GetCurvePoints();
    const SmoothPoint* smoothRows = eq.GetSmoothPoints();
    for (int i = 0; i < kGridPoints; ++i) {
        m_points[i].y = rows[i].y + shift;
        m_smooth[i].y = smoothRows[i].y;
    }
}

int CChannelCurve::ZeroRow() const { return GainToY(0.0, m_height) + kPlotTop; }
