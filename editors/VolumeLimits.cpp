#include "editors/VolumeLimits.h"

#include "editors/SystemSettingSends.h"
#include "model/DeviceImage.h"

namespace {

BYTE& Stored(const VolumeLimit& limit) { return g_systemSettings[static_cast<size_t>(limit.settingsByte)]; }

bool SendIfChanged(const VolumeLimit& limit, int value, CSystemItemSends& sends)
{
    return value == Stored(limit) || StoreAndSend(Stored(limit), value, limit.item, sends);
}

}  // namespace

PairValues StoredPair(const VolumePair& pair) { return {Stored(pair.largest), Stored(pair.smallest)}; }

bool SendChangedPair(const VolumePair& pair, PairValues values, CSystemItemSends& sends)
{
    if (!SendIfChanged(pair.largest, values.largest, sends) || !SendIfChanged(pair.smallest, values.smallest, sends))
        return false;
    g_systemEditFlags[pair.flag] = 0;
    return true;
}
