#include <gtest/gtest.h>

#include "link/EnumSerialPorts.h"
#include "tests/support/FixtureTtySource.h"
#include "tests/support/PtyPair.h"

namespace {

// A machine with a motherboard port, a USB adapter, a USB modem-class port
// that tells only its maker, and ttys that are no serial ports.
std::vector<TtyDeviceRecord> Machine()
{
    return {
        {"tty1", "/dev/tty1", "", "", {}},
        {"ttyS0", "/dev/ttyS0", "pnp", "serial", {}},
        {"ttyUSB0", "/dev/ttyUSB0", "usb-serial", "ftdi_sio",
         {{"ID_BUS", "usb"}, {"ID_VENDOR", "FTDI"}, {"ID_MODEL_ENC", "FT232R\\x20USB\\x20UART"}}},
        {"ttyS1", "/dev/ttyS1", "platform", "serial8250", {}},
        {"ttyACM0", "/dev/ttyACM0", "usb", "cdc_acm", {{"ID_VENDOR_FROM_DATABASE", "STMicroelectronics"}}},
    };
}

}  // namespace

TEST(EnumSerialPorts, ListsThePortsInTheSystemsOrderByTheirFriendlyNames)
{
    FixtureTtySource source(Machine());
    SerialPortList list;
    list.Add(SerialPortInfo{"stale", "COM9", "COM9", 0, "left from before"});
    ASSERT_EQ(EnumSerialPorts(source, list, 0), 3);
    ASSERT_EQ(list.GetSize(), 3);
    const struct {
        const char* devicePath;
        const char* friendlyName;
        int usb;
        const char* description;
    } expected[] = {
        {"/dev/ttyS0", "ttyS0", 0, "ttyS0"},  // nothing to describe it: its name
        {"/dev/ttyUSB0", "ttyUSB0", 1, "FT232R USB UART"},
        {"/dev/ttyACM0", "ttyACM0", 1, "STMicroelectronics"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].devicePath, expected[i].devicePath);
        EXPECT_EQ(list[i].portName, "") << "the system names the port in its friendly name only";
        EXPECT_EQ(list[i].friendlyName, expected[i].friendlyName);
        EXPECT_EQ(list[i].usb, expected[i].usb) << expected[i].friendlyName;
        EXPECT_EQ(list[i].description, expected[i].description);
    }
}

TEST(EnumSerialPorts, TheOpenTestLeavesOutThePortsThatCannotBeOpened)
{
    PtyPair first;
    PtyPair second;
    FixtureTtySource source({
        {"ttyS0", "/nonexistent/ttyS0", "pnp", "serial", {}},
        {"ttyUSB0", first.SlavePath(), "usb-serial", "ftdi_sio", {}},
        {"ttyUSB1", "/nonexistent/ttyUSB1", "usb-serial", "ftdi_sio", {}},
        {"ttyACM0", second.SlavePath(), "usb", "cdc_acm", {}},
    });
    SerialPortList list;
    ASSERT_EQ(EnumSerialPorts(source, list, 1), 2);
    EXPECT_EQ(list[0].devicePath, first.SlavePath().c_str());
    EXPECT_EQ(list[1].devicePath, second.SlavePath().c_str());
    EXPECT_EQ(EnumSerialPorts(source, list, 0), 4) << "without the test every port is listed";
}

TEST(EnumSerialPorts, CompletesTheNamesAPortWasListedWithout)
{
    const struct {
        SerialPortInfo listed;
        const char* friendlyName;
        const char* description;
    } cases[] = {
        {{"/dev/ttyS3", "ttyS3", "", 0, ""}, "ttyS3", "ttyS3"},
        {{"", "COM1", "Communications Port (COM1)", 0, ""}, "Communications Port (COM1)", "Communications Port"},
        {{"", "", "Serial (COM2) spare", 0, ""}, "Serial (COM2) spare", "Serial (COM2) spare"},
        {{"", "", " (COM2)", 0, ""}, " (COM2)", " (COM2)"},
        {{"", "", "USB Serial Port (COM4)", 1, "USB Serial Port"}, "USB Serial Port (COM4)", "USB Serial Port"},
        {{"", "", "Modem (COM5)", 0, "Own text"}, "Modem (COM5)", "Own text"},
    };
    for (const auto& c : cases) {
        SerialPortInfo port = c.listed;
        CompletePortNames(port);
        EXPECT_EQ(port.friendlyName, c.friendlyName);
        EXPECT_EQ(port.description, c.description) << c.friendlyName;
    }
}

TEST(EnumSerialPorts, TheMachinesPortsCanBeListed)
{
    SerialPortList list;
    const int count = EnumSerialPorts(list, 0);
    ASSERT_EQ(count, list.GetSize());
    for (int i = 0; i < count; ++i) {
        EXPECT_FALSE(list[i].friendlyName.IsEmpty());
        EXPECT_FALSE(list[i].description.IsEmpty());
    }
}
