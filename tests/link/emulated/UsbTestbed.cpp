/*
 * Builds umockdev devices for emulated tuners from a template text and takes them away again.
 * Constructing a testbed also records whether this process's /sys leads into it, so the problem
 * text is worth reading before anything is plugged in. Plugging reads the template afresh, fills
 * in its fields, loads it and hands back two sysfs paths. Unplugging relies on those same paths to
 * find the device.
 */
#include "tests/link/emulated/UsbTestbed.h"

#include <sys/stat.h>
#include <umockdev.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string ReadDescription()
{
    std::ifstream file(EMULATED_TUNER_DESCRIPTION);
    if (!file)
        throw std::runtime_error("cannot read " EMULATED_TUNER_DESCRIPTION);
    // umockdev's parser takes no comments.
    std::ostringstream text;
    // A '#' counts as a comment in the first column only. Blank lines are kept, because umockdev
    // separates one device from the next by them.
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] != '#')
            text << line << '\n';
    }
    return text.str();
}

void ReplaceAll(std::string& text, const std::string& field, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contained the field itself
    // could not make this loop forever.
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

std::string Hex(unsigned value, int width)
{
    // The width is a minimum, padded with zeros: 0x100 gives "0100" at width 4 and "100" at width
    // 1.
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", width, value);
    return text;
}

bool SameFile(const char* a, const char* b)
{
    struct stat sa {}, sb {};
    // Device and inode together identify a file, so two different paths to one directory match. A
    // path that cannot be read counts as different.
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The preload redirects /sys into the testbed; without it /sys is the system's.
std::string RedirectionProblem(UMockdevTestbed* testbed)
{
    gchar* sysDir = umockdev_testbed_get_sys_dir(testbed);
    const bool redirected = SameFile("/sys", sysDir);
    g_free(sysDir);
    if (redirected)
        return {};
    const char* preload = std::getenv("LD_PRELOAD");
    if (!preload || std::string(preload).find("libumockdev-preload") == std::string::npos)
        return "libumockdev-preload is not loaded into this process: run it under umockdev-wrapper "
               "(CTest sets LD_PRELOAD; sanitizer builds leave it out, as the checker must load first)";
    return "libumockdev-preload is loaded, but /sys is not redirected into the testbed";
}

}  // namespace

UsbTestbed::UsbTestbed() : m_testbed(umockdev_testbed_new())
{
    m_problem = RedirectionProblem(m_testbed);
}

UsbTestbed::~UsbTestbed()
{
    g_object_unref(m_testbed);
}

EmulatedTuner UsbTestbed::Plug(int number, unsigned release)
{
    std::string description = ReadDescription();
    ReplaceAll(description, "{n}", std::to_string(number));
    ReplaceAll(description, "{release}", Hex(release, 4));
    ReplaceAll(description, "{product}", Hex(release, 1));
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(m_testbed, description.c_str(), &error)) {
        // The message is copied before the GError that owns it is freed.
        const std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("the tuner's description does not load: " + message);
    }
    const std::string n = std::to_string(number);
    const std::string usb = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-" + n;
    // Number 2 gives .../usb1/1-2 for the USB device and
    // .../1-2:1.0/0003:0483:5750.0002/hidraw/hidraw2 below it. The fixed "000" makes four digits
    // with a one-digit number only, hence the range 1 to 9.
    return {number, release, usb + "/1-" + n + ":1.0/0003:0483:5750.000" + n + "/hidraw/hidraw" + n, usb};
}

void UsbTestbed::Unplug(const EmulatedTuner& tuner)
{
    // The event goes out while the node is still in sysfs; after the removal there would be no
    // device left to announce.
    umockdev_testbed_uevent(m_testbed, tuner.sysPath.c_str(), "remove");
    umockdev_testbed_remove_device(m_testbed, tuner.usbPath.c_str());
}
