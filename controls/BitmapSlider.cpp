// The slider's configuration, value and table modes, and its message map.

#include "controls/BitmapSlider.h"

#include <algorithm>
#include <utility>

#include "model/LookupTables.h"
#include "model/ValueConversions.h"
#include "platform/ui/CDC.h"

namespace {

// Grid index of the high table mode's first step (table entry 193, 5000 Hz).
constexpr int kHighTableStart = 192;
// The one whole-table fader runs 0..136; its bottom end reads as the next entry.
constexpr int kWholeTableBottom = 136;

}  // namespace

BEGIN_MESSAGE_MAP(CBitmapSlider, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_SLIDER_TAKEFOCUS, OnTakeFocus)
END_MESSAGE_MAP()

CBitmapSlider::CBitmapSlider() = default;

CBitmapSlider::~CBitmapSlider() = default;

void CBitmapSlider::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // The first call never repaints, so there is at most one repaint, with both ends in place. The
    // position is not clamped to the new range here; SetPos does that.
    SetRangeMin(nMin, FALSE);
    SetRangeMax(nMax, bRedraw);
}

void CBitmapSlider::SetRangeMin(int nMin, BOOL bRedraw)
{
    m_nMin = nMin;
    if (bRedraw)
        Repaint();
}

void CBitmapSlider::SetRangeMax(int nMax, BOOL bRedraw)
{
    m_nMax = nMax;
    if (bRedraw)
        Repaint();
}

void CBitmapSlider::SetMargins(int nLeft, int nTop, int nRight, int nBottom)
{
    SetMarginLeft(nLeft);
    SetMarginTop(nTop);
    SetMarginRight(nRight);
    SetMarginBottom(nBottom);
}

int CBitmapSlider::SetPageSize(int nSize)
{
    return std::exchange(m_nPage, nSize);
}

void CBitmapSlider::Enable(BOOL bEnable)
{
    m_bEnable = bEnable;
    // A drag is ended here because OnLButtonUp returns at once on a disabled slider and would
    // neither release the capture nor stop the timer.
    if (!m_bEnable && m_bLButtonDown) {
        m_bLButtonDown = FALSE;
        ReleaseCapture();
        KillTimer(TIMER_SLIDER_NOTIFY);
    }
    Repaint();
}

void CBitmapSlider::SetDrawFocusRect(BOOL bDraw, BOOL bRedraw)
{
    m_bDrawFocusRect = bDraw;
    if (bRedraw)
        Repaint();
}

void CBitmapSlider::SetPos(int nPos)
{
    m_nPos = std::max(m_nMin, std::min(nPos, m_nMax));
    Repaint();
}

void CBitmapSlider::SetValue(int nValue)
{
    // With a maximum of 100 a value of 30 becomes position 70.
    SetPos(m_nMax - nValue);
}

void CBitmapSlider::SetReversePos(int nValue)
{
    // Nothing is clamped here, so the value must lie between 0 and maximum - minimum.
    m_nPos = m_nMax - nValue;
    Repaint();
}

void CBitmapSlider::SetTableValue(int nFrequency)
{
    const int index = FreqToIndex(nFrequency);
    // Without a table mode the current position is simply set again. In the high mode with a
    // maximum of 100, index 192 gives position 100, the bottom, and index 292 gives 0.
    int pos = m_nPos;
    if (m_nTableMode == SLIDER_TABLE_WHOLE)
        pos = m_nMax - index;
    else if (m_nTableMode == SLIDER_TABLE_HIGH)
        pos = m_nMax + kHighTableStart - index;
    SetPos(pos);
}

int CBitmapSlider::GetTableValue()
{
    // With a maximum of 136 this reads index 1, table entry 2. The getter changes the stored
    // position: GetPos answers 135 afterwards.
    if (m_nTableMode == SLIDER_TABLE_WHOLE && m_nPos == kWholeTableBottom)
        m_nPos = kWholeTableBottom - 1;
    int index = m_nMax - m_nPos;
    if (m_nTableMode == SLIDER_TABLE_HIGH)
        index += kHighTableStart;
    // A position outside the range the table was laid out for must not read past the table.
    index = std::clamp(index, 0, kGridPoints - 1);
    // Table entries start one past the grid index: index 0 reads entry 1, index 192 entry 193.
    return static_cast<int>(g_freqTable[index + 1]);
}

void CBitmapSlider::Repaint()
{
    // The setters may run before the window exists; the values are then just kept for the first
    // paint.
    if (m_hWnd)
        Invalidate(FALSE);
}

void CBitmapSlider::PostToParent(UINT message) const
{
    // Posted, not sent: by the time the parent handles it the slider may have moved on, so lParam
    // carries the position of this moment.
    if (CWnd* parent = GetParent())
        parent->PostMessage(message, static_cast<WPARAM>(GetDlgCtrlID()), static_cast<LPARAM>(m_nPos));
}
