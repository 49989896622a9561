#pragma once
// A source of tty devices that lists what the test gives it, as udev would.

#include <vector>

#include "platform/io/TtyDeviceSource.h"

class FixtureTtySource : public TtyDeviceSource {
public:
    explicit FixtureTtySource(std::vector<TtyDeviceRecord> records) : m_records(std::move(records)) {}
    std::vector<TtyDeviceRecord> ListTtyDevices() override { return m_records; }

private:
    std::vector<TtyDeviceRecord> m_records;
};
