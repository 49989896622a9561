#include <libudev.h>

#include "platform/io/TtyDeviceSource.h"

namespace {

std::string Text(const char* s)
{
    return s ? s : "";
}

TtyDeviceRecord RecordOf(udev_device* device)
{
    TtyDeviceRecord record;
    record.sysName = Text(udev_device_get_sysname(device));
    record.devNode = Text(udev_device_get_devnode(device));
    // Parents belong to the device and are released with it.
    udev_device* parent = udev_device_get_parent(device);
    // Newer kernels put the serial core's own port devices between a port
    // and the hardware it belongs to.
    while (parent && Text(udev_device_get_subsystem(parent)) == "serial-base")
        parent = udev_device_get_parent(parent);
    if (parent) {
        record.parentSubsystem = Text(udev_device_get_subsystem(parent));
        record.parentDriver = Text(udev_device_get_driver(parent));
    }
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_device_get_properties_list_entry(device))
        record.properties[Text(udev_list_entry_get_name(entry))] = Text(udev_list_entry_get_value(entry));
    return record;
}

class UdevTtySource : public TtyDeviceSource {
public:
    std::vector<TtyDeviceRecord> ListTtyDevices() override
    {
        std::vector<TtyDeviceRecord> records;
        udev* context = udev_new();
        if (!context)
            return records;
        udev_enumerate* enumerate = udev_enumerate_new(context);
        if (enumerate && udev_enumerate_add_match_subsystem(enumerate, "tty") >= 0
            && udev_enumerate_scan_devices(enumerate) >= 0) {
            udev_list_entry* entry = nullptr;
            udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
            {
                udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
                if (!device)
                    continue;
                records.push_back(RecordOf(device));
                udev_device_unref(device);
            }
        }
        udev_enumerate_unref(enumerate);
        udev_unref(context);
        return records;
    }
};

}  // namespace

std::unique_ptr<TtyDeviceSource> CreateUdevTtySource()
{
    return std::make_unique<UdevTtySource>();
}
