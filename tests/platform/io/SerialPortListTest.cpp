/*
 * Feeds made-up tty records to ListSerialPorts and checks which of them count as serial ports and
 * which texts describe them. The records come through a source object, so the same function also
 * runs on the real machine in the last test. DecodeUdevText, which turns escaped device texts into
 * readable ones, is checked by itself as well.
 */
#include <gtest/gtest.h>

#include "platform/io/SerialPortList.h"
#include "tests/support/FixtureTtySource.h"

namespace {

// A machine with a USB adapter, a USB modem-class port, a real motherboard
// port and the kinds of tty that are no serial ports.
std::vector<TtyDeviceRecord> Machine()
{
    // Three of the seven are kept. The first two have no parent device, ttyS1 hangs on the
    // platform's serial8250 driver, and ttyUSB9 has no device node to open.
    return {
        {"console", "/dev/console", "", "", {}},
        {"tty1", "/dev/tty1", "", "", {}},
        {"ttyS0", "/dev/ttyS0", "pnp", "serial", {}},
        {"ttyS1", "/dev/ttyS1", "platform", "serial8250", {}},
        {"ttyUSB0", "/dev/ttyUSB0", "usb-serial", "ftdi_sio",
         {{"ID_BUS", "usb"},
          {"ID_VENDOR", "FTDI"},
          {"ID_VENDOR_ENC", "FTDI"},
          {"ID_VENDOR_FROM_DATABASE", "Future Technology Devices International, Ltd"},
          {"ID_MODEL", "FT232R_USB_UART"},
          {"ID_MODEL_ENC", "FT232R\\x20USB\\x20UART"},
          {"ID_MODEL_FROM_DATABASE", "FT232 Serial (UART) IC"},
          {"ID_SERIAL_SHORT", "A50285BI"}}},
        {"ttyACM0", "/dev/ttyACM0", "usb", "cdc_acm",
         {{"ID_MODEL", "STM32_Virtual_ComPort"}, {"ID_VENDOR_FROM_DATABASE", "STMicroelectronics"}}},
        {"ttyUSB9", "", "usb-serial", "pl2303", {}},
    };
}

}  // namespace

TEST(SerialPortList, KeepsTheRealPortsInTheSourcesOrder)
{
    FixtureTtySource source(Machine());
    const std::vector<SerialPortEntry> ports = ListSerialPorts(source);
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0].portName, "ttyS0");
    EXPECT_EQ(ports[0].devicePath, "/dev/ttyS0");
    EXPECT_FALSE(ports[0].usb);
    EXPECT_EQ(ports[0].model, "");
    EXPECT_EQ(ports[1].portName, "ttyUSB0");
    EXPECT_EQ(ports[2].portName, "ttyACM0");
}

TEST(SerialPortList, TakesTheDevicesOwnTextsFirst)
{
    FixtureTtySource source(Machine());
    const std::vector<SerialPortEntry> ports = ListSerialPorts(source);
    ASSERT_EQ(ports.size(), 3u);
    const SerialPortEntry& adapter = ports[1];
    EXPECT_TRUE(adapter.usb);
    EXPECT_EQ(adapter.vendor, "FTDI");
    // The encoded model wins over the database's name for the chip, and its \x20 escapes become
    // spaces.
    EXPECT_EQ(adapter.model, "FT232R USB UART");
    EXPECT_EQ(adapter.serialNumber, "A50285BI");
    // This one has no vendor text of its own, so the database's is used. Its model comes only in
    // the form with underscores, which are turned into spaces.
    const SerialPortEntry& modem = ports[2];
    EXPECT_TRUE(modem.usb) << "a USB parent marks the port without ID_BUS";
    EXPECT_EQ(modem.vendor, "STMicroelectronics");
    EXPECT_EQ(modem.model, "STM32 Virtual ComPort");
}

TEST(SerialPortList, DecodesUdevTextsSafely)
{
    // Trimming comes after decoding, since the escaped spaces in front of "padded" go as well. An
    // escape needs two hexadecimal digits to count as one.
    const struct {
        const char* encoded;
        const char* text;
    } cases[] = {
        {"USB\\x20Serial", "USB Serial"},
        {"\\x01Bad\\x7f\\x0a", "Bad"},           // control bytes from the device are dropped
        {"cut\\x2", "cut\\x2"},                   // an escape cut short stays as it is
        {"odd\\xZZ", "odd\\xZZ"},
        {"\\x20\\x20 padded  ", "padded"},
        {"\\xe4\\xb8\\xad", "\xe4\xb8\xad"},      // UTF-8 bytes pass through
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUdevText(c.encoded), c.text) << c.encoded;
}

TEST(SerialPortList, TheMachinesPortsHaveNodesAndNames)
{
    // Depends on the machine: with no ports the loop does nothing and the test passes.
    std::unique_ptr<TtyDeviceSource> source = CreateUdevTtySource();
    for (const SerialPortEntry& port : ListSerialPorts(*source)) {
        EXPECT_EQ(port.devicePath.rfind("/dev/", 0), 0u) << port.devicePath;
        EXPECT_FALSE(port.portName.empty());
    }
}
