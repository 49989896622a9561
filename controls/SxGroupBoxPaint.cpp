// The group box's picture: the two frame lines around the caption's gap and the caption.

#include "controls/SxGroupBox.h"

#include <initializer_list>

#include "platform/ui/CPaintDC.h"
#include "platform/ui/CPen.h"

namespace {

void Polyline(CDC& dc, std::initializer_list<CPoint> points)
{
    auto point = points.begin();
    dc.MoveTo(*point);
    for (++point; point != points.end(); ++point)
        dc.LineTo(*point);
}

CPen* MakePen(CPen& pen, int width, COLORREF color)
{
    const LOGBRUSH brush{BS_SOLID, color, 0};
    pen.CreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE, width, &brush);
    return &pen;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSxGroupBox, CButton)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CSxGroupBox::Gap CSxGroupBox::CaptionGap(int width) const
{
    if (m_alignment == BS_RIGHT) {
        const int end = m_frame.right - m_offsetX;
        return {end - width, end};
    }
    if (m_alignment == BS_CENTER) {
        const int start = (m_frame.Width() - width) / 2;
        return {start, start + width};
    }
    const int start = m_frame.left + m_offsetX;
    return {start, start + width};
}

void CSxGroupBox::OnPaint()
{
    CPaintDC dc(this);
    const int saved = dc.SaveDC();
    // The top line runs through the middle of a line of the context's own font.
    const int lineHeight = dc.GetTextExtent(m_caption).cy;
    CFont* oldFont = dc.SelectObject(&m_font);
    const int captionWidth = dc.GetTextExtent(m_caption).cx;
    if (m_fillOn)
        dc.FillRect(&m_frame, &m_fill);
    const int y = m_frame.top + lineHeight / 2 - 1;
    const Gap gap = CaptionGap(captionWidth);
    DrawFrame(dc, gap, y);
    const COLORREF oldColor = dc.SetTextColor(m_textColor);
    dc.SetBkMode(TRANSPARENT);
    if (!m_caption.IsEmpty() && !m_hideCaption && IsWindowEnabled()) {
        CRect place(gap.start, y - m_offsetY, gap.end, y);
        dc.DrawText(m_caption, &place, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    }
    dc.SetTextColor(oldColor);
    dc.SelectObject(oldFont);
    dc.RestoreDC(saved);
}

// Each outline runs from the gap's start leftwards around the frame back to the gap's end.
void CSxGroupBox::DrawFrame(CDC& dc, const Gap& gap, int y)
{
    const bool enabled = IsWindowEnabled() != FALSE;
    const int w = m_penWidth;
    const int left = m_frame.left;
    const int right = m_frame.right;
    const int bottom = m_frame.bottom;
    CPen first;
    CPen second;
    CPen* oldPen = dc.SelectObject(MakePen(first, w, enabled ? m_first : m_defaultFirst));
    MakePen(second, w, enabled ? m_second : m_defaultSecond);
    if (m_frameStyle == SXGB_SINGLE || m_frameStyle == SXGB_DOUBLE)
        Polyline(dc, {{gap.start, y}, {left, y}, {left, bottom}, {right, bottom}, {right, y}, {gap.end, y}});
    if (m_frameStyle == SXGB_DOUBLE) {
        dc.SelectObject(&second);
        Polyline(dc, {{gap.start, y - w},
                      {left - w, y - w},
                      {left - w, bottom + w},
                      {right + w, bottom + w},
                      {right + w, y - w},
                      {gap.end, y - w}});
    }
    if (m_frameStyle != SXGB_SINGLE && m_frameStyle != SXGB_DOUBLE) {
        Polyline(dc, {{gap.start, y}, {left, y}, {left, bottom - w}, {right - w, bottom - w}, {right - w, y},
                      {gap.end, y}});
        dc.SelectObject(&second);
        Polyline(dc, {{gap.start, y + w}, {left + w, y + w}, {left + w, bottom - 2 * w}});
        Polyline(dc, {{left + w, bottom}, {right, bottom}, {right, y + w}});
        Polyline(dc, {{right - 2 * w, y + w}, {gap.end, y + w}});
    }
    dc.SelectObject(oldPen);
}

// Asked for its colours, the box paints itself and lets the parent repaint around it.
HBRUSH CSxGroupBox::CtlColor(CDC*, UINT)
{
    UpdateWindow();
    if (CWnd* parent = GetParent())
        parent->Invalidate(TRUE);
    return nullptr;
}
