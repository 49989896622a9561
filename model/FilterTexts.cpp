/*
 * Formats a filter's settings as display texts, in English or Chinese where a table has both.
 * Codes are looked up through TableText, so an unknown one gives an empty text instead of a read
 * outside the table. GetLabel joins the single texts into one line for the filter's type.
 */
#include <algorithm>

#include "model/Filter.h"
#include "model/SessionFlags.h"

namespace {

// A text from a table by index; the empty string outside it.
template <size_t N>
CString TableText(const char* const (&texts)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? CString(texts[index]) : CString();
}

}  // namespace

CString CFilter::GetFreqText() const { return CString::Formatted("%dHz", m_freq); }

CString CFilter::GetGainText() const
{
    // Either off flag shows as zero, while m_gain keeps its value for when the band returns.
    if (m_forcedBypass || m_bandOff) return "0.0dB";
    return CString::Formatted("%0.1fdB", m_gain);
}

CString CFilter::GetBandwidthText() const { return CString::Formatted("%0.2fOct", m_bandwidth); }

CString CFilter::GetQText() const
{
    // The index may come unchecked from a device or a file.
    const double q = g_qTable[std::clamp(GetBandwidthIndex(), 0, kBandwidthSteps - 1)];
    // Keeps four digits in both ranges: 1.414 shows as 1.414 and 14.42 as 14.42.
    return CString::Formatted(q > 10 ? "%0.2f" : "%0.3f", q);
}

CString CFilter::GetFamilyText() const
{
    static const char* const kEnglish[] = {"Link_Ril", "Bessel", "Butter_W"};
    static const char* const kChinese[] = {"宁克", "贝塞尔", "巴特沃斯"};
    return g_langChinese ? TableText(kChinese, m_family) : TableText(kEnglish, m_family);
}

CString CFilter::GetShelfSlopeText() const
{
    static const char* const kTexts[] = {"6dB/Oct", "12dB/Oct"};
    return TableText(kTexts, m_slope);
}

CString CFilter::GetSlopeText() const
{
    static const char* const kAllSlopes[] = {"12dB/Oct", "18dB/Oct", "24dB/Oct", "30dB/Oct",
                                             "36dB/Oct", "42dB/Oct", "48dB/Oct", "OFF"};
    static const char* const kTwoSlopes[] = {"12dB/Oct", "24dB/Oct"};
    // The mode decides what an index means: slope 1 is 18dB/Oct in mode 0 but 24dB/Oct in mode 1.
    if (m_filterMode == 0) return TableText(kAllSlopes, m_slope);
    if (m_filterMode == 1) return TableText(kTwoSlopes, m_slope);
    return CString();
}

CString CFilter::GetTypeText() const
{
    static const char* const kEnglish[] = {"PEQ", "Lo_Shf", "Hi_Shf"};
    static const char* const kChinese[] = {"参量均衡", "低架", "高架"};
    return g_langChinese ? TableText(kChinese, m_type) : TableText(kEnglish, m_type);
}

// A peaking band at 1000 Hz with 3 dB and a Q of 1.414 gives "PEQ 1000Hz 1.414Q 3.0dB". An unknown
// type leaves m_label as the last call set it.
CString CFilter::GetLabel()
{
    const CString freq = CString::Formatted("%dHz ", m_freq);
    const CString gain = IsBypassed() ? CString("0.0") : CString::Formatted("%.1f", m_gain);
    switch (m_type) {
    case FILTER_PEQ: m_label = CString(m_geq ? "GEQ " : "PEQ ") + freq + GetQText() + "Q " + gain + "dB"; break;
    case FILTER_LOW_SHELF: m_label = "Lo " + freq + GetShelfSlopeText() + " " + gain + "dB"; break;
    case FILTER_HIGH_SHELF: m_label = "Hi " + freq + GetShelfSlopeText() + " " + gain + "dB"; break;
    case FILTER_HPF:
    case FILTER_LPF: m_label = freq; break;
    default: break;
    }
    return m_label;
}
