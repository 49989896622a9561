// The animation thread of the picture control and the way it is stopped.

#include "controls/PictureEx.h"

#include "controls/DebugTrace.h"

UINT CPictureEx::AnimationThreadProc(LPVOID parameter)
{
    auto* picture = static_cast<CPictureEx*>(parameter);
    picture->m_playing = true;
    picture->AnimateFrames();
    picture->m_playing = false;
    return 0;
}

void CPictureEx::AnimateFrames()
{
    while (!m_exitRequest) {
        ShowFrame(m_currentFrame);
        if (!WaitAfterFrame(m_currentFrame))
            return;
        if (++m_currentFrame >= m_frames.Count())
            m_currentFrame = 0;
    }
}

// The frames are whole pictures of the canvas: the background under each
// shows where the frame leaves the canvas clear.
void CPictureEx::ShowFrame(int index)
{
    {
        std::lock_guard<std::mutex> lock(m_surfaceLock);
        m_surface.FillSolidRect(0, 0, m_pictureSize.cx, m_pictureSize.cy, m_background);
        if (!m_frames.Draw(index, m_surface, 0, 0))
            return;
    }
    PostMessage(WM_PICTUREEX_FRAME);
}

// Delays below 5 hundredths of a second are taken as 100 ms.
bool CPictureEx::WaitAfterFrame(int index)
{
    const DWORD hundredths = static_cast<DWORD>(m_frames.DelayMs(index)) / 10;
    const DWORD wait = hundredths < 5 ? 100 : hundredths * 10;
    return WaitForSingleObject(m_exitEvent, wait) == WAIT_TIMEOUT && !m_exitRequest;
}

// The thread is always waited for to its end before the caller goes on to
// free what it draws with; one that overstays the limit is reported.
void CPictureEx::StopAnimation()
{
    m_playing = false;
    m_exitRequest = true;
    m_exitEvent.SetEvent();
    if (m_thread) {
        if (WaitForSingleObject(m_thread->m_hThread, kPictureExStopWaitMs) == WAIT_TIMEOUT)
            DebugTrace("StopAnimation: the animation thread did not end within %lu ms\n",
                       static_cast<unsigned long>(kPictureExStopWaitMs));
        m_thread.reset();
    }
    m_exitEvent.ResetEvent();
    m_exitRequest = false;
}
