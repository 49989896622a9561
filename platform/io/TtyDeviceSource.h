#pragma once
// The tty devices of the machine as udev describes them, behind an interface
// so that the port list can be built from a fixture.

#include <map>
#include <memory>
#include <string>
#include <vector>

struct TtyDeviceRecord {
    std::string sysName;          // "ttyUSB0"
    std::string devNode;          // "/dev/ttyUSB0"; empty when the device has no node
    // The device the tty belongs to, past the serial core's own port devices.
    std::string parentSubsystem;  // "usb-serial", "usb", "pnp", "platform", ...; empty without one
    std::string parentDriver;     // "ftdi_sio", "cdc_acm", "serial", "serial8250", ...
    std::map<std::string, std::string> properties;  // ID_BUS, ID_MODEL_ENC, ...
};

class TtyDeviceSource {
public:
    virtual ~TtyDeviceSource() = default;
    virtual std::vector<TtyDeviceRecord> ListTtyDevices() = 0;
};

// udev's tty devices, in its order; empty when udev cannot be asked.
std::unique_ptr<TtyDeviceSource> CreateUdevTtySource();
