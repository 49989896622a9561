/*
 * Feeds small port lists to ChoosePort and checks the entries it offers, the index it preselects
 * and the name that goes with that index. No port is opened, so the result depends on the list and
 * on the name remembered from before.
 */
#include <gtest/gtest.h>

#include "link/PortChoice.h"

namespace {

// The class library's arrays are not copied: each test builds its own.
struct Ports : SerialPortList {
    Ports(std::initializer_list<SerialPortInfo> ports)
    {
        for (const SerialPortInfo& port : ports)
            Add(port);
    }
};

SerialPortInfo Port(const char* name, int usb)
{
    // With the second field empty, "ttyS0" gives the node "/dev/ttyS0" and the bare name; the bare
    // name is what an entry must show.
    return SerialPortInfo{ComPortPath(name), "", name, usb, "a port"};
}

}  // namespace

TEST(PortChoice, SelectsTheRememberedPortThenTheFirstUsbPortThenTheFirst)
{
    const Ports ports({Port("ttyS0", 0), Port("ttyUSB0", 1), Port("ttyACM0", 1)});
    const struct {
        const char* before;
        int selected;
    } cases[] = {
        {"ttyACM0", 2},
        {"ttyS0", 0},
        {"ttyUSB5", 1},  // gone: the first USB port
        {"NULL", 1},
        {"", 1},
    };
    for (const auto& c : cases) {
        const PortChoice choice = ChoosePort(ports, c.before);
        EXPECT_EQ(choice.entries, (std::vector<CString>{"ttyS0", "ttyUSB0", "ttyACM0"}));
        EXPECT_EQ(choice.selected, c.selected) << c.before;
        EXPECT_EQ(choice.chosenName, choice.entries[static_cast<std::size_t>(c.selected)]);
    }
    // The remembered port is gone and no USB port is there, so index 0 is the last resort.
    const PortChoice noUsb = ChoosePort(Ports({Port("ttyS0", 0), Port("ttyS4", 0)}), "ttyUSB0");
    EXPECT_EQ(noUsb.selected, 0);
    EXPECT_EQ(noUsb.chosenName, "ttyS0");
}

TEST(PortChoice, ListsPortsByTheirNamesAndOffersNullWithoutAny)
{
    // The nameless port is dropped despite its USB mark, so ttyUSB1, third in the list, becomes
    // entry 1: the index counts entries, not ports.
    const PortChoice named =
        ChoosePort(Ports({SerialPortInfo{"/dev/ttyS2", "ttyS2", "Communications Port (ttyS2)", 0, ""},
                          SerialPortInfo{"", "", "", 1, "nameless"}, Port("ttyUSB1", 0)}),
                   "ttyUSB1");
    EXPECT_EQ(named.entries, (std::vector<CString>{"ttyS2", "ttyUSB1"}));
    EXPECT_EQ(named.selected, 1);

    // A list with just a nameless port must act like an empty one.
    const Ports none({});
    const Ports nameless({SerialPortInfo{"", "", "", 1, ""}});
    for (const SerialPortList* list : {&none, &nameless}) {
        const PortChoice choice = ChoosePort(*list, "ttyUSB0");
        EXPECT_EQ(choice.entries, std::vector<CString>{"NULL"});
        EXPECT_EQ(choice.selected, 0);
        EXPECT_EQ(choice.chosenName, "NULL");
    }
}

TEST(PortChoice, AChosenPortOpensByItsDeviceNode)
{
    EXPECT_EQ(ComPortPath("ttyUSB0"), "/dev/ttyUSB0");
}
