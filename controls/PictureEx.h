#pragma once
// A static that shows a picture file: a still picture in any format the
// image readers know, or an animated GIF that plays on a thread of its own.
// The picture is rendered into an off-screen surface of its own size, and
// every paint stretches that surface into the paint rectangle. The thread
// draws into the surface and the paints read it under one lock, and the
// thread has always ended before anything it uses is freed.

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/core/CEvent.h"
#include "platform/core/CWinThread.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ImageFrames.h"
#include "platform/ui/Static.h"

// The animation thread's request to show the frame it has drawn.
constexpr UINT WM_PICTUREEX_FRAME = WM_APP + 104;
// How long a stop waits before it reports a thread that does not end.
constexpr DWORD kPictureExStopWaitMs = 5000;

class CPictureEx : public CStatic {
public:
    CPictureEx();
    ~CPictureEx() override;

    // Each load unloads first; a file or data that does not read leaves the control empty.
    BOOL Load(LPCTSTR path);
    BOOL Load(const void* data, size_t size);
    // The program's resources hold no picture data: always FALSE.
    BOOL Load(LPCTSTR resourceName, LPCTSTR resourceType);
    // Starts the animation (once: a running one goes on), or renders the
    // still picture; TRUE only for a rendered still picture.
    BOOL Draw();
    void Unload();
    void StopAnimation();

    void SetPaintRect(const RECT* rect);
    void GetPaintRect(RECT* rect) const;
    // Fills the whole surface with the colour once a picture is loaded.
    void SetBackground(COLORREF color);
    COLORREF GetBackground() const { return m_background; }
    SIZE GetPictureSize() const { return m_pictureSize; }
    BOOL IsGIF() const { return m_isGif; }
    BOOL IsAnimated() const { return m_isGif && m_frames.Count() > 1; }
    BOOL IsAnimating() const { return m_playing; }
    // The number of frames of an animation, else 0.
    int FrameCount() const { return IsAnimated() ? m_frames.Count() : 0; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnFrameDrawn(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static UINT AnimationThreadProc(LPVOID parameter);
    void AnimateFrames();
    // Draws the frame over the background, then asks for a repaint.
    void ShowFrame(int index);
    // False when a stop was asked during the wait.
    bool WaitAfterFrame(int index);
    BOOL PrepareSurface(int width, int height);
    void FreeSurface();

    CRect m_paintRect;
    SIZE m_pictureSize{0, 0};
    std::atomic<COLORREF> m_background;
    int m_currentFrame = 0;  // the animation thread's while it runs
    BOOL m_isGif = FALSE;
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_exitRequest{false};
    BOOL m_ready = FALSE;
    std::mutex m_surfaceLock;
    CDC m_surface;
    CBitmap m_surfaceBitmap;
    CBitmap* m_replacedBitmap = nullptr;
    std::unique_ptr<CWinThread> m_thread;
    CEvent m_exitEvent{FALSE, TRUE};
    ImageFrames m_frames;
};
