/*
 * Handles the progress-bar messages and paints the bar. ClassProc sets the range, step and colours
 * itself but sends position changes through MoveTo, which keeps the position between the two ends
 * and asks for a repaint when it moves. Paint reads the same fields on WM_PAINT and fills the
 * background before the bar. Messages not handled here go on to WindowHost.
 */
#include "platform/ui/ProgressWidget.h"

#include <algorithm>
#include <utility>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SurfacePaint.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowDC.h"

ProgressWidget::ProgressWidget(QWidget* parent) : HostedWidget<QWidget>(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

LRESULT ProgressWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        // Packed before the ends change, with the low end in the low word; only the lower 16 bits
        // of each end are returned, even after PBM_SETRANGE32.
        const LRESULT previous = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(m_low), static_cast<WORD>(m_high)));
        if (message == PBM_SETRANGE) {
            // The cast to short keeps the sign: a word of 0xFFFF becomes -1, not 65535.
            m_low = static_cast<short>(LOWORD(static_cast<DWORD>(lParam)));
            m_high = static_cast<short>(HIWORD(static_cast<DWORD>(lParam)));
        } else {
            m_low = static_cast<int>(wParam);
            m_high = static_cast<int>(lParam);
        }
        MoveTo(m_position);
        return previous;
    }
    case PBM_GETRANGE:
        if (lParam)
            *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{m_low, m_high};
        return wParam ? m_low : m_high;
    case PBM_SETPOS:
        return MoveTo(static_cast<int>(wParam));
    case PBM_DELTAPOS:
        return MoveTo(m_position + static_cast<int>(wParam));
    case PBM_GETPOS:
        return m_position;
    case PBM_SETSTEP:
        return std::exchange(m_step, static_cast<int>(wParam));
    case PBM_STEPIT: {
        int next = m_position + m_step;
        // A step past the high end wraps by the overshoot: in 0..100 with step 10, 95 gives 105
        // and lands on 5. A negative step does not wrap; MoveTo stops it at the low end.
        if (next > m_high)
            next = m_low + (next - m_high);
        return MoveTo(next);
    }
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        COLORREF& colour = message == PBM_SETBARCOLOR ? m_bar : m_background;
        const COLORREF previous = std::exchange(colour, static_cast<COLORREF>(lParam));
        InvalidateWholeWindow(*this);
        return previous;
    }
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    default:
        return WindowHost::ClassProc(message, wParam, lParam);
    }
}

int ProgressWidget::MoveTo(int position)
{
    const int previous = m_position;
    // std::clamp needs its lower bound first, so the ends are sorted in case the range was set
    // high to low.
    m_position = std::clamp(position, std::min(m_low, m_high), std::max(m_low, m_high));
    if (m_position != previous || position != previous)
        InvalidateWholeWindow(*this);
    return previous;
}

void ProgressWidget::Paint()
{
    ScopedWindowDC paint(Handle(), true);
    CDC* dc = paint.Object();
    if (!dc)
        return;
    dc->FillSolidRect(0, 0, width(), height(), m_background == CLR_DEFAULT ? GetSysColor(COLOR_BTNFACE) : m_background);
    const int span = m_high - m_low;
    // An empty or reversed range shows the background only, and the division below never sees
    // zero.
    if (span <= 0)
        return;
    const bool vertical = WindowHost::style & PBS_VERTICAL;
    const int length = vertical ? height() : width();
    // Widened before multiplying so that the product does not overflow an int. 200 pixels at
    // position 30 in 0..100 fill 60.
    const int filled = static_cast<int>(static_cast<long long>(length) * (m_position - m_low) / span);
    const COLORREF bar = m_bar == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : m_bar;
    if (vertical)
        dc->FillSolidRect(0, height() - filled, width(), filled, bar);
    else
        dc->FillSolidRect(0, 0, filled, height(), bar);
}

WindowClass ProgressWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "msctls_progress32";
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new ProgressWidget(parent); };
    windowClass.makeObject = [] { return std::make_unique<CProgressCtrl>(); };
    return windowClass;
}
