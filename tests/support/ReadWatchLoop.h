#pragma once
// A small event loop for tests: installs itself as the read watcher of the
// I/O layer and calls the callbacks of readable descriptors on the thread
// that pumps it, as the window layer's event loop does.

#include <functional>
#include <map>
#include <memory>

#include "platform/io/ReadWatch.h"

class ReadWatchLoop {
public:
    ReadWatchLoop();
    ~ReadWatchLoop();
    ReadWatchLoop(const ReadWatchLoop&) = delete;
    ReadWatchLoop& operator=(const ReadWatchLoop&) = delete;

    // Waits up to timeoutMs for a watched descriptor to become readable and
    // runs the callbacks of those that are; false when none was.
    bool Pump(int timeoutMs);
    // Pumps until done() holds or timeoutMs passes; returns done().
    bool RunUntil(const std::function<bool()>& done, int timeoutMs);

    // Descriptors watched now.
    int WatchCount() const { return static_cast<int>(m_watches.size()); }

private:
    struct Entry {
        int fd;
        std::function<void()> onReadable;
    };
    class Watch;

    std::map<int, Entry> m_watches;  // by watch number
    int m_nextId = 0;
    ReadWatcher m_previous;
};
