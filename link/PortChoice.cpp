/*
 * Builds the port list for a dialog and picks its selected entry. ChoosePort collects the names
 * that are not empty, then looks up the preferred ones in that list. The list is never empty:
 * without ports it holds one placeholder.
 */
#include "link/PortChoice.h"

namespace {

int IndexOf(const std::vector<CString>& entries, const CString& name)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The index must lie within entries, as it is not checked here.
PortChoice Select(PortChoice choice, int index)
{
    choice.selected = index;
    choice.chosenName = choice.entries[static_cast<std::size_t>(index)];
    return choice;
}

}  // namespace

PortChoice ChoosePort(const SerialPortList& ports, const CString& chosenBefore)
{
    PortChoice choice;
    CString firstUsb;
    for (int i = 0; i < ports.GetSize(); ++i) {
        const CString name = ListedPortName(ports[i]);
        if (name.IsEmpty())
            continue;
        choice.entries.push_back(name);
        if (ports[i].usb && firstUsb.IsEmpty())
            firstUsb = name;
    }
    if (choice.entries.empty()) {
        choice.entries.push_back(kNoPortName);
        return Select(choice, 0);
    }
    // Tried in order of preference. With ttyS0 and ttyUSB0 listed and ttyS1 chosen before, the
    // first lookup gives -1 and the USB port at index 1 is selected.
    for (const CString& name : {chosenBefore, firstUsb}) {
        const int index = name.IsEmpty() ? -1 : IndexOf(choice.entries, name);
        if (index >= 0)
            return Select(choice, index);
    }
    return Select(choice, 0);
}

CString ListedPortName(const SerialPortInfo& port)
{
    return port.portName.IsEmpty() ? port.friendlyName : port.portName;
}

CString ComPortPath(const CString& portName)
{
    return "/dev/" + portName;
}
