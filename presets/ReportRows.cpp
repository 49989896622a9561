#include "presets/ReportRows.h"

#include <span>

#include "model/BlockLayouts.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"

namespace {

// Bands whose English gain, frequency and Q names are written without a blank
// (and "req" for the frequency): the report has always shown them so.
bool HasJoinedEnglishName(int band)
{
    return band == 15 || band == 30 || band == 31;
}

void AddBandNames(std::vector<CString>& names, int band, bool chinese)
{
    if (chinese) {
        for (const char* format : {"均衡%d类型", "均衡%d增益", "均衡%d频率", "均衡%dQ值"})
            names.push_back(CString::Formatted(format, band));
    } else {
        names.push_back(CString::Formatted("EQ%d Type", band));
        // Named arrays: the lists of a conditional would be gone before the loop reads them.
        static constexpr const char* kJoined[] = {"EQ%dGain", "EQ%dreq", "EQ%dQ"};
        static constexpr const char* kSpaced[] = {"EQ%d Gain", "EQ%d Freq", "EQ%d Q"};
        const std::span<const char* const> formats =
            HasJoinedEnglishName(band) ? std::span(kJoined) : std::span(kSpaced);
        for (const char* format : formats)
            names.push_back(CString::Formatted(format, band));
    }
    names.push_back(CString());
}

struct NamePair {
    const char* chinese;
    const char* english;
};

// Crossover, channel and limiter rows after the bands; empty names separate the groups.
const NamePair kTailNames[] = {
    {"低切类型", "HPF_Type"}, {"低切频率", "HPF_Freq"}, {"低切斜率", "HPF_Oct"}, {"", ""},
    {"高切类型", "LPF_Type"}, {"高切频率", "LPF_Freq"}, {"高切斜率", "LPF_Oct"}, {"", ""},
    {"相  位", "POL"},        {"延  时", "Delay"},      {"增益", "Gain"},       {"静  音", "Mute"}, {"", ""},
    {"限幅电平", "Threshold"}, {"响应时间", "Attach"},   {"释放时间", "Release"}, {"", ""},
};

void AddBandValues(std::vector<CString>& values, const CFilter& band)
{
    values.push_back(band.GetTypeText());
    values.push_back(band.GetGainText());
    values.push_back(band.GetFreqText());
    values.push_back(band.GetType() == FILTER_PEQ ? band.GetQText() : band.GetShelfSlopeText());
    values.push_back(CString());
}

void AddCrossoverValues(std::vector<CString>& values, const CFilter& filter)
{
    values.push_back(filter.GetFamilyText());
    values.push_back(filter.GetFreqText());
    values.push_back(filter.GetSlopeText());
    values.push_back(CString());
}

}  // namespace

std::vector<CString> ReportRowNames(bool chinese)
{
    std::vector<CString> names;
    names.reserve(kReportRowCount);
    for (int band = 1; band <= kOutputBandCount; ++band)
        AddBandNames(names, band, chinese);
    for (const NamePair& pair : kTailNames)
        names.push_back(chinese ? pair.chinese : pair.english);
    return names;
}

std::vector<CString> ReportColumn(const CKTV_OutData& output, const CString& delayText)
{
    std::vector<CString> values;
    values.reserve(kReportRowCount);
    for (int band = 0; band < kOutputBandCount; ++band)
        AddBandValues(values, *output.GetBand(band));
    AddCrossoverValues(values, *output.GetHPF());
    AddCrossoverValues(values, *output.GetLPF());
    for (const CString& text : {output.GetPolarityText(), delayText, output.GetGainText(), output.GetMuteText(),
                                CString(), output.GetLimitThresholdText(), output.GetLimitAttackText(),
                                output.GetLimitReleaseText(), CString()})
        values.push_back(text);
    return values;
}
