#pragma once
// The device events of one udev subsystem, as they come: an action ("add",
// "remove", "change", ...) and the device node. Behind an interface so that
// the dispatch can be driven by a fake source.

#include <memory>
#include <optional>
#include <string>

struct UdevEvent {
    std::string action;
    std::string devNode;  // empty when the device has no node
};

class UdevEventSource {
public:
    virtual ~UdevEventSource() = default;
    // Readable while an event waits.
    virtual int Fd() const = 0;
    // The next waiting event; nothing when none waits. Never blocks.
    virtual std::optional<UdevEvent> Receive() = 0;
};

// The udev daemon's events for the subsystem ("hidraw"); null when the
// monitor cannot be set up.
std::unique_ptr<UdevEventSource> OpenUdevEventSource(const char* subsystem);
