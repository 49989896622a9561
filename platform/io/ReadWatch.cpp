#include "platform/io/ReadWatch.h"

#include <mutex>

namespace {

std::mutex g_watcherMutex;
ReadWatcher g_watcher;

}  // namespace

std::unique_ptr<ReadWatch> WatchReadable(int fd, std::function<void()> onReadable)
{
    ReadWatcher watcher;
    {
        std::lock_guard<std::mutex> lock(g_watcherMutex);
        watcher = g_watcher;
    }
    return watcher ? watcher(fd, std::move(onReadable)) : nullptr;
}

ReadWatcher SetReadWatcher(ReadWatcher watcher)
{
    std::lock_guard<std::mutex> lock(g_watcherMutex);
    std::swap(g_watcher, watcher);
    return watcher;
}
