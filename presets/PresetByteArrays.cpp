/*
 * Turns bytes into cJSON number arrays by way of ints, and reads such arrays back with a check on
 * each item.
 */
#include "presets/PresetByteArrays.h"

#include <cmath>
#include <vector>

namespace {

bool IsByteNumber(const cJSON* item)
{
    if (!cJSON_IsNumber(item))
        return false;
    const double value = item->valuedouble;
    // Comparing with floor rejects fractions such as 12.5.
    return value >= -128 && value <= 255 && std::floor(value) == value;
}

}  // namespace

cJSON* CreateByteArray(const BYTE* bytes, size_t count)
{
    const std::vector<int> numbers(bytes, bytes + count);
    return cJSON_CreateIntArray(numbers.data(), static_cast<int>(numbers.size()));
}

cJSON* CreateZeroArray(size_t count)
{
    const std::vector<int> zeros(count, 0);
    return cJSON_CreateIntArray(zeros.data(), static_cast<int>(zeros.size()));
}

bool ReadByteArray(const cJSON* array, BYTE* target, size_t capacity)
{
    if (!cJSON_IsArray(array))
        return false;
    size_t count = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, array) {
        // Capacity is tested before the write. Items ahead of a failing one are already in target,
        // so its contents count only after true.
        if (count == capacity || !IsByteNumber(item))
            return false;
        // The mask maps -1 to 255 and -128 to 128.
        target[count++] = static_cast<BYTE>(static_cast<int>(item->valuedouble) & 0xFF);
    }
    return true;
}
