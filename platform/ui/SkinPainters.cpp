#include "platform/ui/SkinPainters.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/ui/SkinPicture.h"

namespace {

// One worker: Qt keeps its font engines per thread and loads them under one
// process-wide lock, so each further worker loads the captions' fonts again
// and holds up the user-interface thread's own font loading; one has every
// bitmap of the main window drawn long before its first paint.
class Painter {
public:
    ~Painter()
    {
        {
            std::lock_guard guard(m_lock);
            m_stopping = true;  // what is still queued is drawn by whoever needs it
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Give(std::shared_ptr<SkinPicture> picture)
    {
        {
            std::lock_guard guard(m_lock);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { Run(); });
            m_queue.push_back(std::move(picture));
        }
        m_changed.notify_all();
    }

    void WaitUntilIdle()
    {
        std::unique_lock guard(m_lock);
        m_changed.wait(guard, [this] { return m_queue.empty() && !m_busy; });
    }

private:
    void Run()
    {
        std::unique_lock guard(m_lock);
        for (;;) {
            m_changed.wait(guard, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            std::shared_ptr<SkinPicture> picture = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            guard.unlock();
            picture->DrawUnlessStarted();
            picture.reset();
            guard.lock();
            m_busy = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;  // work given, a drawing done, or the end
    std::deque<std::shared_ptr<SkinPicture>> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;  // started with the first picture
};

Painter& ThePainter()
{
    static Painter painter;
    return painter;
}

}  // namespace

void DrawAhead(std::shared_ptr<SkinPicture> picture)
{
    ThePainter().Give(std::move(picture));
}

void WaitForSkinPainters()
{
    ThePainter().WaitUntilIdle();
}
