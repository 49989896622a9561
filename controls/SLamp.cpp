/*
 * Turns a level code into ten on/off segments and paints them from the bottom up. SetLevel
 * compares the decoded pattern with m_shown and draws on a difference; DrawSegments paints m_lit
 * and then copies it to m_shown. InitLayout must run before the first drawing, which uses the
 * rectangles measured there.
 */
#include "controls/SLamp.h"

#include <optional>

#include "platform/ui/CPaintDC.h"

namespace {

const COLORREF kBackground = RGB(76, 85, 118);
const COLORREF kGreen = RGB(61, 153, 36);
const COLORREF kTop = RGB(220, 208, 91);
constexpr int kTopSegment = kLampSegments - 1;
constexpr int kTopBit = 16;
constexpr int kHighestCode = kTopBit + kTopSegment;

// The pattern of a level code, or nothing for a code that keeps the pattern.
std::optional<std::array<bool, kLampSegments>> PatternOf(int code)
{
    // Code 21 is 16 + 5: five greens and the top segment. Code 12 leaves 12 here, above 9, and is
    // refused.
    const int greens = code & (kTopBit - 1);
    if (code < 0 || code > kHighestCode || greens > kTopSegment)
        return std::nullopt;
    std::array<bool, kLampSegments> lit{};
    const int count = greens < 2 ? 0 : greens;
    for (int i = 0; i < count; ++i)
        lit[i] = true;
    lit[kTopSegment] = (code & kTopBit) != 0;
    return lit;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSLamp, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CSLamp::CSLamp()
{
    m_lit.fill(true);  // fully lit until the first level arrives
    m_shown.fill(false);
}

void CSLamp::InitLayout()
{
    GetClientRect(&m_client);
    // Whole-number division: a height of 105 gives segments of 10, and the 5 pixels left over stay
    // background at the top.
    m_segmentSize = CSize(m_client.right, m_client.Height() / kLampSegments);
    const int h = m_segmentSize.cy;
    m_segment = CRect(0, m_client.bottom - h, m_client.right - 1, m_client.bottom - 1);
}

void CSLamp::SetLevel(int code)
{
    const auto pattern = PatternOf(code);
    if (!pattern)
        return;
    m_lit = *pattern;
    for (int i = 0; i < kLampSegments; ++i) {
        if (m_lit[i] != m_shown[i]) {
            m_shown[i] = m_lit[i];
            m_changed = 1;
        }
    }
    // m_changed starts at 1, so the first valid code draws even if its pattern equals the dark
    // m_shown.
    if (m_changed) {
        DrawSegments();
        m_changed = 0;
    }
}

void CSLamp::OnPaint()
{
    // DrawSegments uses a client context, which does not validate the window; without this call
    // WM_PAINT would repeat endlessly.
    ValidateRect(nullptr);
    DrawSegments();
}

void CSLamp::DrawSegments()
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    dc.FillSolidRect(&m_client, kBackground);
    const int h = m_segmentSize.cy;
    for (int i = 0; i < kLampSegments; ++i) {
        if (m_lit[i]) {
            CRect lit = m_segment;
            lit.left += 1;
            lit.top += 1;
            lit.right -= 1;
            dc.FillSolidRect(&lit, i == kTopSegment ? kTop : kGreen);
        }
        // Moves up for dark segments too, keeping the position in step with i; the member is put
        // back at the bottom after the loop.
        m_segment.OffsetRect(0, -h);
    }
    m_segment = CRect(1, m_client.bottom - h, m_client.right - 1, m_client.bottom - 1);
    // What the lamp shows now, so that the next level is compared with it.
    m_shown = m_lit;
}
