#include "platform/io/HidDeviceSearch.h"

#include <hidapi.h>

std::vector<HidDeviceEntry> ListHidDevices(WORD vendorId, WORD productId)
{
    std::vector<HidDeviceEntry> entries;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (const hid_device_info* info = list; info; info = info->next) {
        if (!info->path)
            continue;
        entries.push_back({info->path, info->vendor_id, info->product_id, info->release_number});
    }
    hid_free_enumeration(list);
    return entries;
}

std::string SelectHidDevice(const std::vector<HidDeviceEntry>& entries, const HidDeviceId& id)
{
    for (const HidDeviceEntry& entry : entries) {
        if (entry.vendorId == id.vendorId && entry.productId == id.productId
            && entry.versionNumber == id.versionNumber)
            return entry.path;
    }
    return {};
}
