/*
 * Converts gains, frequencies, Q and delays to plot coordinates, table indices and text, and back.
 * Coordinates pass through DrawablePixel, so converting them to int stays within range.
 */
#include "model/ValueConversions.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "model/LookupTables.h"

namespace {

// Values from outside (a zero frequency, a wild gain code) can make a
// coordinate infinite or not a number; keep every coordinate drawable.
constexpr double kPixelLimit = 30000.0;

double DrawablePixel(double v)
{
    // Tested first, because clamp would let a NaN through to the integer conversion.
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, -kPixelLimit, kPixelLimit);
}

int TruncPixel(double v) { return static_cast<int>(DrawablePixel(v)); }

// Pixels per decade: w / 3 in integers, so widths 600, 601 and 602 draw alike.
double PixelsPerDecade(int w) { return static_cast<double>(w / 3); }

}  // namespace

double GainToYExact(double gainDb, int h) { return DrawablePixel(h / 40.0 * (20 - gainDb)); }

int GainToY(double gainDb, int h) { return TruncPixel(h / 40.0 * (20 - gainDb) + 0.5); }

double FreqToXExact(double freq, int w) { return DrawablePixel(std::log10(freq / 20.0) * PixelsPerDecade(w)); }

// At width 600 a decade is 200 pixels, so 200 Hz falls on x = 200.
int FreqToX(double freq, int w) { return TruncPixel(std::log10(freq / 20.0) * PixelsPerDecade(w)); }

// The reference points to this thread's single cache; a call with another width overwrites its
// contents.
const std::array<int, kGridPoints>& GridColumnsX(int w)
{
    thread_local int width = -1;
    thread_local std::array<int, kGridPoints> columns{};
    if (w != width) {
        for (int i = 0; i < kGridPoints; ++i)
            columns[i] = FreqToX(g_freqTable[i + 1], w);
        width = w;
    }
    return columns;
}

double YToGain(int y, int h)
{
    const double g = 20 - y * 40.0 / h;
    // The half makes a caller's truncation round to nearest on both sides of zero.
    return g > 0 ? g + 0.5 : g - 0.5;
}

int XToFreq(int x, int w)
{
    double f = 20 * std::pow(10.0, x / PixelsPerDecade(w));
    if (!(f >= 20)) f = 20;  // also a plot of no width (0 / 0)
    if (f > 20000) f = 20000;
    return static_cast<int>(f);
}

int FreqToIndex(double freq)
{
    for (int k = 0; k < kGridPoints; ++k) {
        const double b = g_freqTable[k + 1];
        if (b >= freq) {
            if (k == 0) return 0;
            const double below = freq - g_freqTable[k];
            const double above = b - freq;
            // A tie fails the comparison and takes the higher index.
            return below < above ? k - 1 : k;
        }
    }
    return kGridPoints - 1;
}

int QToBandwidthIndex(double q)
{
    // Relies on g_qTable falling with the index; a Q below the earlier entries gets the last
    // index.
    for (int i = 0; i < kBandwidthSteps - 1; ++i) {
        if (q >= g_qTable[i]) return i;
    }
    return kBandwidthSteps - 1;
}

double BandwidthIndexToQ(int index)
{
    assert(index >= 1 && index <= kBandwidthSteps - 2);
    return g_qTable[std::clamp(index, 0, kBandwidthSteps - 1)];
}

CString DelayStepsToText(int steps)
{
    // The scale changes after 476: 476 steps give "9.996ms", 477 give "11.0ms".
    const double ms = steps > 476 ? steps - 466 : steps * 0.021;
    return CString::Formatted(ms >= 10 ? "%0.1fms" : "%0.3fms", ms);
}
