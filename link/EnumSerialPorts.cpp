#include "link/EnumSerialPorts.h"

#include "platform/io/CommPort.h"
#include "platform/io/SerialPortList.h"

namespace {

// udev lists each port by its device node; like the system's device
// interfaces it names the port only inside the friendly name, so the
// record's port name stays empty and its friendly name is the port's own.
SerialPortInfo PortRecord(const SerialPortEntry& entry)
{
    SerialPortInfo port;
    port.devicePath = entry.devicePath;
    port.friendlyName = entry.portName;
    port.usb = entry.usb ? 1 : 0;
    port.description = !entry.model.empty() ? entry.model : entry.vendor;
    return port;
}

bool CanOpen(const CString& devicePath)
{
    CommPort port;
    return port.Open(devicePath.str(), CommSettings{}) == 0;
}

}  // namespace

int EnumSerialPorts(SerialPortList& list, int openTest)
{
    return EnumSerialPorts(*CreateUdevTtySource(), list, openTest);
}

int EnumSerialPorts(TtyDeviceSource& source, SerialPortList& list, int openTest)
{
    list.RemoveAll();
    for (const SerialPortEntry& entry : ListSerialPorts(source)) {
        SerialPortInfo port = PortRecord(entry);
        if (port.friendlyName.IsEmpty())
            continue;
        if (openTest && !CanOpen(port.devicePath))
            continue;
        CompletePortNames(port);
        list.Add(port);
    }
    return list.GetSize();
}

void CompletePortNames(SerialPortInfo& port)
{
    if (port.friendlyName.IsEmpty())
        port.friendlyName = port.portName;
    if (!port.description.IsEmpty())
        return;
    port.description = port.friendlyName;
    const int cut = port.description.Find(" (");
    if (cut >= 1 && port.description.Right(1) == ")")
        port.description = port.description.Left(cut);
}
