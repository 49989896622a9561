#pragma once
// Calls back when a descriptor becomes readable, on the thread that runs the
// program's event loop, so that socket data and device notices reach the
// windows on the user-interface thread. The window layer installs the real
// watcher over its event loop; tests install their own; with none installed
// nothing is watched.

#include <functional>
#include <memory>

// Watching goes on while this lives; destroy it before closing the descriptor.
// It may be destroyed from inside its own callback (a connection that the
// peer closed ends its watch there).
class ReadWatch {
public:
    virtual ~ReadWatch() = default;
};

using ReadWatcher = std::function<std::unique_ptr<ReadWatch>(int fd, std::function<void()> onReadable)>;

// Null when no watcher is installed.
std::unique_ptr<ReadWatch> WatchReadable(int fd, std::function<void()> onReadable);

// Installs the watcher (an empty function removes it); returns the one before.
ReadWatcher SetReadWatcher(ReadWatcher watcher);
