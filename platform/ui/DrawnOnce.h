#pragma once
// A picture that several threads may want: it is drawn once, by whichever
// thread comes first (a worker drawing ahead, or the thread that needs it),
// and the others wait for that drawing or take its result.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

template <class Picture>
class DrawnOnce {
public:
    explicit DrawnOnce(std::function<Picture()> draw) : m_draw(std::move(draw)) {}

    // Draws the picture unless some thread has already started it; true when
    // this call drew it.
    bool DrawUnlessStarted()
    {
        std::function<Picture()> draw;
        {
            std::lock_guard guard(m_lock);
            if (m_state != State::NotStarted)
                return false;
            m_state = State::Drawing;
            draw = std::exchange(m_draw, nullptr);
        }
        // Outside the lock: the drawing is the slow part, and those who wait
        // sleep on the condition, not on the lock.
        Picture picture = draw();
        {
            std::lock_guard guard(m_lock);
            m_picture = std::move(picture);
            m_state = State::Drawn;
        }
        m_drawn.notify_all();
        return true;
    }

    // The picture: drawn now when nobody has started it, else waited for.
    Picture Take()
    {
        DrawUnlessStarted();
        std::unique_lock guard(m_lock);
        m_drawn.wait(guard, [this] { return m_state == State::Drawn; });
        return m_picture;
    }

    bool Started() const
    {
        std::lock_guard guard(m_lock);
        return m_state != State::NotStarted;
    }

    bool Drawn() const
    {
        std::lock_guard guard(m_lock);
        return m_state == State::Drawn;
    }

private:
    enum class State { NotStarted, Drawing, Drawn };

    mutable std::mutex m_lock;
    std::condition_variable m_drawn;
    State m_state = State::NotStarted;
    std::function<Picture()> m_draw;  // until a thread takes it to draw
    Picture m_picture;
};
