#pragma once
// The rows of the parameter report: their names in either language, and one
// output's column of values (equaliser bands, crossover, polarity, delay,
// gain, mute and limiter), one row per parameter.

#include <vector>

#include "platform/core/CString.h"

class CKTV_OutData;

constexpr int kReportRowCount = 172;
// Outputs 1 to 5 have a column each; output 6 has none.
constexpr int kReportOutputCount = 5;

std::vector<CString> ReportRowNames(bool chinese);
// The values in the current language; the delay row shows delayText.
std::vector<CString> ReportColumn(const CKTV_OutData& output, const CString& delayText);
