// The graph's scale: the dB and frequency texts around the plot.

#include "controls/FStatic.h"
#include "controls/GraphColors.h"
#include "controls/ScopedSelection.h"
#include "model/ValueConversions.h"

namespace {

struct FreqText {
    const char* text;
    int freq;
    int shift;  // from the frequency's column to the text's left edge
};

constexpr FreqText kFreqTexts[] = {
    {"20", 20, -5},     {"50", 50, -8}, {"100", 100, -10}, {"200", 200, -10},     {"500", 500, -10},
    {"1K", 1000, -8},   {"2K", 2000, -8}, {"5K", 5000, -8},  {"10K", 10000, -10}, {"20K", 20000, -15},
};

constexpr int kGainTextX = 6;

}  // namespace

// Fills the whole client area first, the plot included, so a plot has to be painted after the
// scale.
void CFStatic::DrawScale(CDC* pDC)
{
    CDC& dc = *pDC;
    CBrush black(kGraphBlack);
    {
        const ScopedSelection<CBrush> brush(dc, &black);
        dc.Rectangle(&m_client);
    }
    dc.SetTextColor(kGraphScaleText);
    dc.SetBkColor(kGraphBlack);
    dc.SetBkMode(OPAQUE);

    const int h = m_plot.Height();
    // The texts span 40 dB over eight rows, 5 dB each. With a plot 240 pixels high a row is 30,
    // which puts +10 at 63, 0dB at 123 and -10 at 183.
    const int row = h / 8;
    struct GainText {
        const char* text;
        int y;
    };
    const GainText gains[] = {
        {"+20", m_client.top + 5}, {"+10", row * 2 + 3}, {"0dB", row * 4 + 3}, {"-10", row * 6 + 3}, {"-20", h},
    };
    for (const GainText& gain : gains)
        dc.TextOut(kGainTextX, gain.y, gain.text);
    // FreqToX counts from the plot's left edge, so kPlotLeft turns its result into a client
    // coordinate.
    for (const FreqText& freq : kFreqTexts)
        dc.TextOut(kPlotLeft + FreqToX(freq.freq, m_plot.Width()) + freq.shift, m_plot.bottom, freq.text);
}
