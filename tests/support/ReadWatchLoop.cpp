/*
 * Keeps a map of descriptors and callbacks, which the installed watcher fills and the destruction
 * of the returned watch objects empties. Pump polls a snapshot of the map and runs the callbacks
 * of ready descriptors on the calling thread; RunUntil repeats that against one deadline. No lock
 * guards the map, so watches must be made and ended on the pumping thread.
 */
#include "tests/support/ReadWatchLoop.h"

#include <poll.h>

#include <chrono>
#include <vector>

class ReadWatchLoop::Watch : public ReadWatch {
public:
    Watch(ReadWatchLoop& loop, int id) : m_loop(loop), m_id(id) {}
    // The loop must outlive its watches, as each erases its entry from the loop's map.
    ~Watch() override { m_loop.m_watches.erase(m_id); }

private:
    ReadWatchLoop& m_loop;
    int m_id;
};

ReadWatchLoop::ReadWatchLoop()
{
    m_previous = SetReadWatcher([this](int fd, std::function<void()> onReadable) -> std::unique_ptr<ReadWatch> {
        const int id = m_nextId++;
        m_watches[id] = {fd, std::move(onReadable)};
        return std::make_unique<Watch>(*this, id);
    });
}

ReadWatchLoop::~ReadWatchLoop() { SetReadWatcher(m_previous); }

bool ReadWatchLoop::Pump(int timeoutMs)
{
    std::vector<int> ids;
    std::vector<pollfd> fds;
    for (const auto& [id, entry] : m_watches) {
        ids.push_back(id);
        fds.push_back({entry.fd, POLLIN, 0});
    }
    if (poll(fds.data(), fds.size(), timeoutMs) <= 0)
        return false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
        // A callback may end its own watch or another one.
        auto it = m_watches.find(ids[i]);
        if (fds[i].revents && it != m_watches.end()) {
            // The copy keeps the function alive when the callback ends its own watch and so erases
            // this entry.
            std::function<void()> callback = it->second.onReadable;
            callback();
        }
    }
    return true;
}

bool ReadWatchLoop::RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return done();
        Pump(static_cast<int>(left.count()));
    }
    return true;
}
