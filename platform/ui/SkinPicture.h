#pragma once
// One skin picture that several threads may want: it is drawn once, by
// whichever thread comes first (a worker drawing ahead, or the thread that
// needs it), and the others wait for that drawing or take its result.

#include <condition_variable>
#include <functional>
#include <mutex>

#include <QImage>

class SkinPicture {
public:
    explicit SkinPicture(std::function<QImage()> draw);

    // Draws the picture unless some thread has already started it.
    void DrawUnlessStarted();
    // The picture: drawn now when nobody has started it, else waited for.
    QImage Take();

private:
    enum class State { NotStarted, Drawing, Drawn };

    std::mutex m_lock;
    std::condition_variable m_drawn;
    State m_state = State::NotStarted;
    std::function<QImage()> m_draw;  // until a thread takes it to draw
    QImage m_image;
};
