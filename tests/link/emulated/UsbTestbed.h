#pragma once
// A umockdev testbed holding emulated tuners: the process's view of /sys,
// /dev and udev's events is redirected into it by libumockdev-preload, so
// that hidapi, libudev and open() meet the emulated devices as real ones.

#include <memory>
#include <string>

struct _UMockdevTestbed;

// One emulated tuner plugged in at a port of its own.
struct EmulatedTuner {
    int number;             // port 1-N, node /dev/hidrawN (1..9)
    unsigned release;       // bcdDevice
    std::string sysPath;    // of the hidraw node
    std::string usbPath;    // of the USB device
    std::string devNode() const { return "/dev/hidraw" + std::to_string(number); }
};

class UsbTestbed {
public:
    UsbTestbed();
    ~UsbTestbed();
    UsbTestbed(const UsbTestbed&) = delete;
    UsbTestbed& operator=(const UsbTestbed&) = delete;

    // Why the testbed cannot stand in for the system in this process; empty
    // when it can.
    const std::string& Problem() const { return m_problem; }

    // Puts a tuner into the testbed, as the description file lays it out;
    // umockdev sends the "add" events of its devices.
    EmulatedTuner Plug(int number, unsigned release);
    // Sends the "remove" event of the tuner's hidraw node, as the kernel does
    // when it is pulled out, and takes the tuner out of sysfs.
    void Unplug(const EmulatedTuner& tuner);

    _UMockdevTestbed* Get() const { return m_testbed; }

private:
    _UMockdevTestbed* m_testbed;
    std::string m_problem;
};
