// The slider's geometry and its mouse, keyboard, wheel, focus and timer handling.

#include <cstdlib>

#include "controls/BitmapSlider.h"
#include "platform/ui/VirtualKeys.h"

namespace {

constexpr short kWheelNotch = 120;

}  // namespace

int CBitmapSlider::PositionToPixel(int nPos) const
{
    const int top = m_nMarginTop + m_nThumbHeight / 2;
    // Equal ends would divide by zero below.
    if (m_nMax == m_nMin)
        return top;
    // The thumb's centre travels this far. Height 200, margins of 10 and a thumb of 20 give top 20
    // and span 160, so position 25 of 0..100 lies at pixel 60.
    const int span = m_nHeight - m_nMarginTop - m_nMarginBottom - m_nThumbHeight;
    return top + static_cast<int>(span * (static_cast<double>(nPos - m_nMin) / (m_nMax - m_nMin)));
}

int CBitmapSlider::PixelToPosition(int nPixel) const
{
    const int span = m_nHeight - m_nMarginTop - m_nMarginBottom - m_nThumbHeight;
    // The thumb fills the track: there is no travel to divide by.
    if (span == 0)
        return m_nMin;
    const double along = static_cast<double>(nPixel - m_nMarginTop - m_nThumbHeight / 2) / span;
    // The cast cuts the fraction off: in the example above pixels 60 and 61 both give position 25.
    return static_cast<int>(m_nMin + along * (m_nMax - m_nMin));
}

int CBitmapSlider::ClampPixel(int nPixel) const
{
    const int top = m_nMarginTop + m_nThumbHeight / 2;
    const int bottom = m_nHeight - m_nMarginBottom - m_nThumbHeight / 2;
    if (nPixel < top)
        return top;
    if (nPixel > bottom)
        return bottom;
    return nPixel;
}

void CBitmapSlider::OnLButtonDown(UINT, CPoint point)
{
    if (!m_bEnable)
        return;
    // With the capture, moves and the release still arrive when the pointer leaves the control.
    SetCapture();
    SetFocus();
    m_bLButtonDown = TRUE;
    const int pixel = PositionToPixel(m_nPos);
    // A thumb gripped off its centre keeps that distance and does not jump: centre 60, press at
    // 66, offset 6. A press beside the thumb gives 0.
    m_nMouseOffset = std::abs(point.y - pixel) <= m_nThumbHeight / 2 ? point.y - pixel : 0;
    StepTowardClick(point.y);
    SetTimer(TIMER_SLIDER_NOTIFY, kSliderNotifyMs);
    Repaint();
    Default();
}

void CBitmapSlider::StepTowardClick(int y)
{
    const int pixel = ClampPixel(y - m_nMouseOffset);
    // A press on the thumb itself ends here with the drag still on.
    if (pixel == PositionToPixel(m_nPos))
        return;
    SetPos(PixelToPosition(pixel) < m_nPos ? m_nPos - 1 : m_nPos + 1);
    // A step is not a drag: later moves must not pull the thumb along. m_bMoved lets the next
    // timer tick report the step.
    m_bLButtonDown = FALSE;
    m_bMoved = TRUE;
}

void CBitmapSlider::OnMouseMove(UINT, CPoint point)
{
    if (!m_bEnable)
        return;
    if (m_bLButtonDown) {
        const int pixel = ClampPixel(point.y - m_nMouseOffset);
        // Compared in pixels, so a move that leaves the thumb in place neither repaints nor counts
        // as a change.
        if (pixel != PositionToPixel(m_nPos)) {
            SetPos(PixelToPosition(pixel));
            m_bMoved = TRUE;
        }
    }
    Default();
}

void CBitmapSlider::OnLButtonUp(UINT, CPoint)
{
    if (!m_bEnable)
        return;
    ReleaseCapture();
    m_bLButtonDown = FALSE;
    Repaint();
    PostToParent(WM_SLIDER_MOVED);
    // A timer message may already be queued when the timer is killed; with the flag cleared it
    // posts nothing after the final message.
    m_bMoved = FALSE;
    KillTimer(TIMER_SLIDER_NOTIFY);
    Default();
}

void CBitmapSlider::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TIMER_SLIDER_NOTIFY || !m_bMoved)
        return;
    PostToParent(WM_SLIDER_MOVING);
    m_bMoved = FALSE;
}

void CBitmapSlider::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (!m_bEnable) {
        Default();
        return;
    }
    bool handled = true;
    switch (nChar) {
    // Up means a lower position and a higher value: with a page of 20 and a maximum of 100,
    // position 50 goes to 30 and the value from 50 to 70.
    case VK_PRIOR: SetPos(m_nPos - m_nPage); break;
    case VK_NEXT: SetPos(m_nPos + m_nPage); break;
    case VK_END: SetPos(m_nMax); break;
    case VK_HOME: SetPos(m_nMin); break;
    case VK_LEFT:
    case VK_UP: SetPos(m_nPos - 1); break;
    case VK_RIGHT:
    case VK_DOWN: SetPos(m_nPos + 1); break;
    default: handled = false;
    }
    if (handled)
        PostToParent(WM_SLIDER_MOVED);
    Default();
}

UINT CBitmapSlider::OnGetDlgCode()
{
    // While Tab is held the dialog moves the focus on.
    if (GetKeyState(VK_TAB) < 0)
        return static_cast<UINT>(Default());
    // Without this the dialog would use the arrow keys to change the focus and OnKeyDown would not
    // get them.
    return DLGC_WANTARROWS;
}

BOOL CBitmapSlider::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (zDelta == -kWheelNotch)
        SetPos(m_nPos + 1);
    else if (zDelta == kWheelNotch)
        SetPos(m_nPos - 1);
    PostToParent(WM_SLIDER_MOVED);
    return static_cast<BOOL>(Default());
}

void CBitmapSlider::OnSetFocus(CWnd*)
{
    Default();
    m_bFocus = TRUE;
    PostToParent(WM_SLIDER_MOVING);
    Repaint();
}

void CBitmapSlider::OnKillFocus(CWnd*)
{
    Default();
    m_bFocus = FALSE;
    Repaint();
}

LRESULT CBitmapSlider::OnTakeFocus(WPARAM, LPARAM)
{
    SetFocus();
    m_bFocus = TRUE;
    Repaint();
    return 0;
}

void CBitmapSlider::OnDestroy()
{
    Default();
    // The bitmaps end with the window; a new window would need both bitmap setters called again.
    FreeThumbBackground();
    m_thumb.Free();
    m_channel.Free();
}
