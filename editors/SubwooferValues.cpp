#include "editors/SubwooferValues.h"

#include "editors/SWDlg.h"
#include "model/KTV_OutData.h"

namespace {

using O = CKTV_OutData;

constexpr OutputValueField kValues[SW_VALUE_COUNT] = {
    {IDC_SW_GAIN_EDIT, IDC_SW_GAIN_SPIN, NET_GAIN_DB_OFF_LOW, 1.0, 60.0, 6, 0, 60, &O::GetGain, &O::SetGain},
    {IDC_SW_DELAY_EDIT, IDC_SW_DELAY_SPIN, NET_DELAY_MS_LONG, 1.0, 0.0, 0, 0, 960, &O::GetDelay, &O::SetDelay},
    {IDC_SW_THRESHOLD_EDIT, IDC_SW_THRESHOLD_SPIN, NET_LEVEL_DBU_TENTHS, 0.1, 30.0, 0, 0, 360, &O::GetLimitThreshold,
     &O::SetLimitThreshold},
    {IDC_SW_ATTACK_EDIT, IDC_SW_ATTACK_SPIN, NET_TIME_MS, 1.0, 0.0, 0, 0, 106, &O::GetLimitAttack,
     &O::SetLimitAttack},
    {IDC_SW_MIX_EDIT, IDC_SW_MIX_SPIN, NET_PERCENT, 1.0, 0.0, 8, 0, 100, &O::GetMicMixLevel, &O::SetMicMixLevel},
    {IDC_SW_MIX_EDIT + 1, IDC_SW_MIX_SPIN + 1, NET_PERCENT, 1.0, 0.0, 8, 0, 100, &O::GetMusicMixLevel,
     &O::SetMusicMixLevel},
    {IDC_SW_MIX_EDIT + 2, IDC_SW_MIX_SPIN + 2, NET_PERCENT, 1.0, 0.0, 8, 0, 100, &O::GetEffectMixLevel,
     &O::SetEffectMixLevel},
    {IDC_SW_REDUCE_EDIT, IDC_SW_REDUCE_SPIN, NET_GAIN_DB_OFF_HIGH, 1.0, 80.0, 6, 0, 80, &O::GetMicReduce, nullptr},
    {IDC_SW_REDUCE_THRESHOLD_EDIT, IDC_SW_REDUCE_THRESHOLD_SPIN, NET_GAIN_DB_OFF_LOW, 1.0, 80.0, 6, 0, 80,
     &O::GetMicReduceThreshold, nullptr},
};

}  // namespace

const OutputValueField& SubwooferValueSpecOf(int value) { return kValues[value]; }
