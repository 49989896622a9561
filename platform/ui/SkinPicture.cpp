#include "platform/ui/SkinPicture.h"

#include <utility>

SkinPicture::SkinPicture(std::function<QImage()> draw) : m_draw(std::move(draw)) {}

void SkinPicture::DrawUnlessStarted()
{
    std::function<QImage()> draw;
    {
        std::lock_guard guard(m_lock);
        if (m_state != State::NotStarted)
            return;
        m_state = State::Drawing;
        draw = std::exchange(m_draw, nullptr);
    }
    // Outside the lock: the drawing is the slow part, and those who wait
    // sleep on the condition, not on the lock.
    QImage image = draw();
    {
        std::lock_guard guard(m_lock);
        m_image = std::move(image);
        m_state = State::Drawn;
    }
    m_drawn.notify_all();
}

QImage SkinPicture::Take()
{
    DrawUnlessStarted();
    std::unique_lock guard(m_lock);
    m_drawn.wait(guard, [this] { return m_state == State::Drawn; });
    return m_image;
}
