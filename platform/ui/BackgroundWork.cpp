#include "platform/ui/BackgroundWork.h"

#include <algorithm>
#include <chrono>
#include <system_error>

BackgroundWork::~BackgroundWork()
{
    Finish();
}

void BackgroundWork::Start(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::erase_if(m_running, [](const std::future<void>& running) {
        return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    try {
        m_running.push_back(std::async(std::launch::async, std::move(work)));
    } catch (const std::system_error&) {
        // No thread to be had: the work is dropped.
    }
}

// Work may start more work: waits until none is left.
void BackgroundWork::Finish()
{
    for (;;) {
        std::vector<std::future<void>> running;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            running.swap(m_running);
        }
        if (running.empty())
            return;
        for (std::future<void>& work : running)
            work.wait();
    }
}
