#pragma once
// Pieces of work, each run at once on a thread of its own, that their owner
// can wait for: the owner's end waits for whatever still runs (internal to the
// window layer).

#include <functional>
#include <future>
#include <mutex>
#include <vector>

class BackgroundWork {
public:
    BackgroundWork() = default;
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Work that gets no thread (the system has none to give) is dropped.
    void Start(std::function<void()> work);
    // Returns once all work is over, that started by work included.
    void Finish();

private:
    std::mutex m_mutex;
    std::vector<std::future<void>> m_running;
};
