#pragma once
// Port lists for the dialogs' tests.
#include <stdexcept>

#include "link/view/PortList.h"

// Listed ports: a name, and whether it is a USB port.
inline PortLister Ports(std::initializer_list<std::pair<const char*, int>> ports)
{
    return [names = std::vector<std::pair<const char*, int>>(ports)](SerialPortList& list) {
        for (const auto& [name, usb] : names) {
            SerialPortInfo port;
            port.portName = name;
            port.friendlyName = name;
            port.usb = usb;
            list.Add(port);
        }
    };
}

// A lister that fails the way the system's enumeration can.
inline PortLister FailingPorts()
{
    return [](SerialPortList& list) {
        list.Add(SerialPortInfo{"/dev/ttyS0", "ttyS0", "ttyS0", 0, ""});
        throw std::runtime_error("SetupDiGetClassDevs failed. (err=5)");
    };
}
