#include "controls/GradientProgressCtrl.h"

#include <algorithm>
#include <cstdlib>

#include "controls/mymemdc.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/SysColors.h"
#include "res/WindowStyles.h"

BEGIN_MESSAGE_MAP(CGradientProgressCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CGradientProgressCtrl::CGradientProgressCtrl()
    : m_clrStart(RGB(255, 0, 0)),
      m_clrEnd(RGB(0, 0, 255)),
      m_clrBkGround(GetSysColor(COLOR_BTNFACE)),
      m_clrText(RGB(0, 0, 0))
{
}

void CGradientProgressCtrl::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nCurrentPosition = nLower;
    if (m_hWnd)
        Invalidate();
}

int CGradientProgressCtrl::SetPos(int nPos)
{
    const int before = m_nCurrentPosition;
    m_nCurrentPosition = std::min(nPos, m_nUpper);
    if (m_hWnd)
        Invalidate();
    return before;
}

int CGradientProgressCtrl::SetStep(int nStep)
{
    const int before = m_nStep;
    m_nStep = nStep;
    return before;
}

int CGradientProgressCtrl::StepIt()
{
    return SetPos(m_nCurrentPosition + m_nStep);
}

void CGradientProgressCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (m_nCurrentPosition <= m_nLower || m_nCurrentPosition > m_nUpper) {
        dc.FillSolidRect(&client, m_clrBkGround);
    } else {
        CGradientMemDC memDC(&dc);
        DrawGradient(&memDC, client);
    }
    if (m_bShowPercent)
        DrawPercent(&dc, client);
}

void CGradientProgressCtrl::DrawGradient(CDC* pDC, const CRect& client)
{
    const bool vertical = (GetStyle() & PBS_VERTICAL) != 0;
    const int extent = vertical ? client.Height() : client.Width();
    // An upper bound of 0 with the position inside the range is the full bar.
    const double share = m_nUpper != 0 ? static_cast<double>(m_nCurrentPosition) / m_nUpper : 1.0;
    const int filled = static_cast<int>(share * extent);

    const int r = GetRValue(m_clrStart), g = GetGValue(m_clrStart), b = GetBValue(m_clrStart);
    const int dr = GetRValue(m_clrEnd) - r, dg = GetGValue(m_clrEnd) - g, db = GetBValue(m_clrEnd) - b;
    int steps = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
    // Equal colours are one plain band (for black on black there were no
    // steps to divide the bar into).
    if (steps == 0)
        steps = m_clrStart != 0 ? 255 : 1;
    const double step = static_cast<double>(extent) / steps;

    // A band along the bar, one pixel wider across than the client area.
    auto band = [&](int from, int to) {
        return vertical ? CRect(0, from, client.right + 1, to) : CRect(from, 0, to, client.bottom + 1);
    };
    for (int i = 0; i < steps; ++i) {
        const int from = static_cast<int>(i * step);
        const int to = static_cast<int>((i + 1) * step);
        const COLORREF color = RGB(static_cast<int>(r + i * static_cast<double>(dr) / steps),
                                   static_cast<int>(g + i * static_cast<double>(dg) / steps),
                                   static_cast<int>(b + i * static_cast<double>(db) / steps));
        const CRect part = band(from, to);
        pDC->FillSolidRect(&part, color);
        if (filled < to) {
            const CRect rest = band(filled, extent);
            pDC->FillSolidRect(&rest, m_clrBkGround);
            break;
        }
    }
}

void CGradientProgressCtrl::DrawPercent(CDC* pDC, const CRect& client)
{
    // Equal bounds have no percentage to show.
    if (m_nUpper == m_nLower)
        return;
    const double percent = (m_nCurrentPosition - m_nLower) * 100.0 / (m_nUpper - m_nLower);
    CRect area = client;
    pDC->SetTextColor(m_clrText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(CString::Formatted("%3.0f %%", percent), &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

BOOL CGradientProgressCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

HBRUSH CGradientProgressCtrl::CtlColor(CDC*, UINT)
{
    return nullptr;
}
