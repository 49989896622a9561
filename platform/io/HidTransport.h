#pragma once
// The link's road to the USB device: search, open, 65-byte reports in and out
// with time limits, and arrival and removal. The system's hidraw transport is
// installed by default; tests install the device simulator in its place.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "platform/core/KernelObject.h"
#include "platform/core/WinTypes.h"
#include "platform/io/DeviceNotification.h"
#include "platform/io/IoStatus.h"

// Report id 0 in byte 0, then 64 data bytes.
constexpr std::size_t HID_REPORT_SIZE = 65;
// Either a plain BYTE[65] or a std::array<BYTE, 65>, as the send record keeps it.
using HidOutReport = std::span<const BYTE, HID_REPORT_SIZE>;
using HidInReport = std::span<BYTE, HID_REPORT_SIZE>;

// The HID attributes a device is chosen by.
struct HidDeviceId {
    WORD vendorId;
    WORD productId;
    WORD versionNumber;
};

class HidTransport {
public:
    virtual ~HidTransport() = default;

    // Path of the first present device whose vendor, product and version all
    // match; empty when there is none.
    virtual std::string FindDevice(const HidDeviceId& id) = 0;

    // Opens the device for reading and writing; a device already open is closed first.
    virtual bool Open(const std::string& devicePath) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;

    // Drops the input reports that arrived before this exchange.
    virtual void Purge() = 0;

    // Writes one report, waiting at most timeoutMs for the device to take it.
    virtual IoStatus WriteReport(HidOutReport report, int timeoutMs) = 0;

    // Reads one report into report (byte 0 becomes 0), waiting at most
    // timeoutMs. Any of the breakOn events (the worker's quit and pause) being
    // signalled ends the read with Interrupted, before any report is taken.
    virtual IoStatus ReadReport(HidInReport report, int timeoutMs,
                                std::initializer_list<HANDLE> breakOn = {}) = 0;

    // errno of the last Failed transfer or open.
    virtual int LastError() const = 0;

    // Arrivals and removals of HID devices while the result lives; null when
    // notifications cannot be had.
    virtual std::unique_ptr<DeviceNotification> RegisterDeviceNotification(DeviceChangeHandler handler) = 0;
};

// The transport the link uses: the installed one, else the system's.
HidTransport& GetHidTransport();

// Installs a transport (null goes back to the system's); returns the one before.
// Install before the link's worker starts.
std::unique_ptr<HidTransport> InstallHidTransport(std::unique_ptr<HidTransport> transport);
