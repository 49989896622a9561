#include "platform/io/SerialPortList.h"

#include <algorithm>
#include <initializer_list>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

const std::string* Property(const TtyDeviceRecord& device, const char* name)
{
    const auto it = device.properties.find(name);
    return it == device.properties.end() || it->second.empty() ? nullptr : &it->second;
}

// The first of the device's texts that is there: the device's own encoded
// text, then the hardware database's, then udev's plain form with '_' for spaces.
std::string DeviceText(const TtyDeviceRecord& device, const char* encoded, const char* database, const char* plain)
{
    for (const char* name : {encoded, database}) {
        if (const std::string* value = Property(device, name)) {
            std::string text = DecodeUdevText(*value);
            if (!text.empty())
                return text;
        }
    }
    if (const std::string* value = Property(device, plain)) {
        std::string text = *value;
        std::replace(text.begin(), text.end(), '_', ' ');
        return DecodeUdevText(text);
    }
    return {};
}

bool IsSerialPort(const TtyDeviceRecord& device)
{
    return !device.devNode.empty() && !device.parentSubsystem.empty() && device.parentDriver != "serial8250";
}

bool IsUsb(const TtyDeviceRecord& device)
{
    const std::string* bus = Property(device, "ID_BUS");
    return (bus && *bus == "usb") || device.parentSubsystem == "usb" || device.parentSubsystem == "usb-serial";
}

}  // namespace

std::string DecodeUdevText(const std::string& encoded)
{
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c == '\\' && i + 3 < encoded.size() && encoded[i + 1] == 'x') {
            const int high = HexDigit(encoded[i + 2]);
            const int low = HexDigit(encoded[i + 3]);
            if (high >= 0 && low >= 0) {
                c = static_cast<char>(high * 16 + low);
                i += 3;
            }
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F)
            text += c;
    }
    return Trimmed(text);
}

std::vector<SerialPortEntry> ListSerialPorts(TtyDeviceSource& source)
{
    std::vector<SerialPortEntry> ports;
    for (const TtyDeviceRecord& device : source.ListTtyDevices()) {
        if (!IsSerialPort(device))
            continue;
        SerialPortEntry port;
        port.devicePath = device.devNode;
        port.portName = device.sysName;
        port.usb = IsUsb(device);
        port.vendor = DeviceText(device, "ID_VENDOR_ENC", "ID_VENDOR_FROM_DATABASE", "ID_VENDOR");
        port.model = DeviceText(device, "ID_MODEL_ENC", "ID_MODEL_FROM_DATABASE", "ID_MODEL");
        if (const std::string* serial = Property(device, "ID_SERIAL_SHORT"))
            port.serialNumber = DecodeUdevText(*serial);
        ports.push_back(port);
    }
    return ports;
}
