#include "controls/NumSpinStep.h"
#include "controls/NumEditTypeUnits.h"
#include "model/LookupTables.h"
#include "model/ValueConversions.h"

int SpinStepTarget(int position, int delta, int min, int max)
{
    const long long target = static_cast<long long>(position) + delta;
    return static_cast<int>(std::max<long long>(min, std::min<long long>(target, max)));
}

bool StepsOnFrequencyGrid(NumEditType type)
{
    return type == NET_FREQ || type == NET_FREQ_HZ || type == NET_FREQ_HZ_TOP;
}

int FrequencyStepTarget(int stepped, int fieldValue, int min, int max)
{
    if (stepped == fieldValue)
        return stepped;
    // Grid index k stands for entry k + 1 of the table.
    const int k = FreqToIndex(stepped);
    if (stepped > fieldValue) {
        const double above = k == kGridPoints - 1 ? g_freqTable[kGridPoints] : g_freqTable[k + 2];
        return std::min(TruncToInt(above), max);
    }
    // The step down from the first grid points stays at 20 Hz; entry 0 is the
    // table's leading 0, which becomes the minimum.
    const double below = k == 1 ? g_freqTable[2] : g_freqTable[k];
    return std::max(TruncToInt(below), min);
}
