/*
 * Decodes a picture, keeps its rendering in an off-screen bitmap and copies that to the window.
 * After Load, Draw renders a still picture or starts the thread, whose WM_PICTUREEX_FRAME messages
 * lead to repaints on the window's thread. Every Load empties the paint rectangle, so SetPaintRect
 * has to follow it before anything shows. m_surfaceLock keeps drawing and painting apart.
 */
#include "controls/PictureEx.h"

#include <vector>

#include "controls/DebugTrace.h"
#include "controls/GifBlocks.h"
#include "platform/core/WholeFile.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/SysColors.h"

BEGIN_MESSAGE_MAP(CPictureEx, CStatic)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_PICTUREEX_FRAME, OnFrameDrawn)
END_MESSAGE_MAP()

CPictureEx::CPictureEx() : m_background(RGB(255, 255, 255)) {}

// Ends the animation while the members its thread uses still exist.
CPictureEx::~CPictureEx()
{
    Unload();
}

BOOL CPictureEx::Load(LPCTSTR path)
{
    std::vector<BYTE> bytes;
    if (!path || !ReadWholeFile(path, bytes)) {
        DebugTrace("Load (file): Error opening file %s\n", path ? path : "");
        Unload();
        return FALSE;
    }
    return Load(bytes.data(), bytes.size());
}

BOOL CPictureEx::Load(LPCTSTR resourceName, LPCTSTR)
{
    Unload();
    DebugTrace("Load (resource): Error loading resource %s\n", resourceName && !IS_INTRESOURCE(resourceName) ? resourceName : "");
    return FALSE;
}

// A GIF whose blocks run past the end of the data is refused as a whole:
// the readers would show a frame cut off where the file ends.
BOOL CPictureEx::Load(const void* data, size_t size)
{
    Unload();
    if (!data || size == 0) {
        DebugTrace("Load: Error locking memory\n");
        return FALSE;
    }
    const GifLayout gif = ReadGifLayout(static_cast<const BYTE*>(data), size);
    // Data that is not a GIF skips this test and is left to the decoder.
    if (gif.isGif && (gif.truncated || gif.frames == 0))
        return FALSE;
    // Held in a local until the surface exists, so a failed load leaves m_frames empty.
    ImageFrames frames = ImageFrames::Decode(data, size);
    if (frames.IsEmpty())
        return FALSE;
    const CSize pictureSize = frames.Size();
    if (!PrepareSurface(pictureSize.cx, pictureSize.cy))
        return FALSE;
    m_frames = std::move(frames);
    m_isGif = gif.isGif;
    m_pictureSize = pictureSize;
    return TRUE;
}

BOOL CPictureEx::PrepareSurface(int width, int height)
{
    // The surface is made to match the window's device context, so the window must exist before a
    // picture is loaded.
    if (!m_hWnd)
        return FALSE;
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    CClientDC windowDC(this);
    if (!m_surface.CreateCompatibleDC(&windowDC))
        return FALSE;
    // The animation thread draws here: nothing on it may reach a window's log.
    m_surface.SetDrawingLog(nullptr);
    if (!m_surfaceBitmap.CreateCompatibleBitmap(&windowDC, width, height)) {
        m_surface.DeleteDC();
        return FALSE;
    }
    m_replacedBitmap = m_surface.SelectObject(&m_surfaceBitmap);
    m_background = GetSysColor(COLOR_BTNFACE);
    m_surface.FillSolidRect(0, 0, width, height, GetSysColor(COLOR_MENU));
    m_ready = TRUE;
    return TRUE;
}

void CPictureEx::FreeSurface()
{
    std::lock_guard<std::mutex> lock(m_surfaceLock);
    if (m_surface.GetSafeHdc()) {
        // A bitmap cannot be deleted while it is selected into a device context, so the original
        // one goes back first.
        m_surface.SelectObject(m_replacedBitmap);
        m_surface.DeleteDC();
    }
    m_replacedBitmap = nullptr;
    m_surfaceBitmap.DeleteObject();
}

void CPictureEx::Unload()
{
    // Comes first, and without m_surfaceLock held: ShowFrame takes that lock, so waiting for the
    // thread while holding it could stall both.
    StopAnimation();
    FreeSurface();
    m_frames = ImageFrames();
    m_paintRect.SetRectEmpty();
    m_ready = FALSE;
    m_isGif = FALSE;
    m_exitRequest = false;
    m_background = RGB(255, 255, 255);
    // StopAnimation alone keeps this index, so a later Draw resumes at the frame shown last;
    // unloading starts over.
    m_currentFrame = 0;
    m_pictureSize = SIZE{0, 0};
}

BOOL CPictureEx::Draw()
{
    if (!m_ready) {
        DebugTrace("Call one of the CPictureEx::Load() member functions before calling Draw()\n");
        return FALSE;
    }
    if (IsAnimated()) {
        // One thread per control: a running animation goes on as it is.
        if (m_thread)
            return FALSE;
        m_playing = true;
        // Created suspended so that m_thread holds the thread object before AnimationThreadProc
        // begins to run.
        m_thread.reset(AfxBeginThread(AnimationThreadProc, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
        if (!m_thread) {
            m_playing = false;
            DebugTrace("Draw: Couldn't start a GIF animation thread\n");
            return FALSE;
        }
        m_thread->ResumeThread();
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> lock(m_surfaceLock);
        if (!m_frames.Draw(0, m_surface, 0, 0))
            return FALSE;
    }
    Invalidate(FALSE);
    return TRUE;
}

void CPictureEx::SetPaintRect(const RECT* rect)
{
    if (rect)
        m_paintRect = *rect;
}

void CPictureEx::GetPaintRect(RECT* rect) const
{
    if (rect)
        *rect = m_paintRect;
}

void CPictureEx::SetBackground(COLORREF color)
{
    if (!m_ready)
        return;
    m_background = color;
    std::lock_guard<std::mutex> lock(m_surfaceLock);
    // This paints over a still picture, which needs another Draw to reappear; a running animation
    // uses the colour from its next frame on.
    m_surface.FillSolidRect(0, 0, m_pictureSize.cx, m_pictureSize.cy, color);
}

void CPictureEx::OnPaint()
{
    // Constructed even when no picture is loaded, because it validates the window; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (!m_ready)
        return;
    std::lock_guard<std::mutex> lock(m_surfaceLock);
    dc.SetStretchBltMode(COLORONCOLOR);
    // The proportions are not kept: a 100 x 50 picture in a 200 x 200 rectangle is stretched to
    // fill it.
    dc.StretchBlt(0, 0, m_paintRect.Width(), m_paintRect.Height(), &m_surface, 0, 0, m_pictureSize.cx,
                  m_pictureSize.cy, SRCCOPY);
}

void CPictureEx::OnDestroy()
{
    // The thread posts to this window, so it is stopped before the window goes.
    StopAnimation();
    CStatic::OnDestroy();
}

LRESULT CPictureEx::OnFrameDrawn(WPARAM, LPARAM)
{
    // FALSE skips erasing the background, which would flicker between frames.
    Invalidate(FALSE);
    return 0;
}
