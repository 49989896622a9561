/*
 * Finds a limit item's settings byte by table place: 48 gives kSettingLimitBytes + 10.
 */
#include "model/SystemItems.h"

#include "model/DeviceImage.h"

int LimitByteIndex(int item)
{
    for (size_t k = 0; k < SYS_LIMIT_BYTE.size(); ++k) {
        if (SYS_LIMIT_BYTE[k] == item)
            return kSettingLimitBytes + static_cast<int>(k);
    }
    return -1;
}
