#include "link/view/PortList.h"

#include <exception>

#include "link/PortChoice.h"
#include "model/LinkState.h"
#include "model/SharedStrings.h"
#include "platform/ui/ComboBox.h"

PortLister MachinePortLister()
{
    return [](SerialPortList& ports) { EnumSerialPorts(ports, 0); };
}

void FillPortList(CComboBox& list, CString& chosenName, const PortLister& lister)
{
    SerialPortList ports;
    try {
        lister(ports);
    } catch (const std::exception&) {
        // The dialog still opens: without a list it offers no port.
        ports.RemoveAll();
    }
    const PortChoice choice = ChoosePort(ports, chosenName);
    list.ResetContent();
    for (const CString& entry : choice.entries)
        list.AddString(entry);
    list.SetCurSel(choice.selected);
    chosenName = choice.chosenName;
}

void TakeComPort(int mode, const CString& portName)
{
    if (mode == LINK_COM)
        g_comPortName = ComPortPath(portName);
}
