// The group box's settings and what it reads from its window.

#include "controls/SxGroupBox.h"

#include "platform/ui/SysColors.h"
#include "platform/ui/SystemMetrics.h"

namespace {

constexpr DWORD kExModalFrame = 0x1;
constexpr DWORD kExClientEdge = 0x200;
constexpr DWORD kExStaticEdge = 0x20000;
constexpr DWORD kExHideCaption = 0x40 | 0x80;

}  // namespace

CSxGroupBox::CSxGroupBox()
    : m_first(GetSysColor(COLOR_BTNSHADOW)),
      m_second(GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_defaultFirst(GetSysColor(COLOR_BTNSHADOW)),
      m_defaultSecond(GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_fill(RGB(167, 198, 239))
{
    const CSxLogFont caption(100, FW_BOLD, FALSE, "Arial");
    m_font.CreatePointFontIndirect(&caption);
}

void CSxGroupBox::SetColors(COLORREF first, COLORREF second, BYTE redraw)
{
    m_first = first ? first : m_defaultFirst;
    m_second = second ? second : m_defaultSecond;
    if (redraw && m_hWnd)
        Invalidate(FALSE);
}

void CSxGroupBox::SetLineWidth(int width, BYTE redraw)
{
    m_penWidth = width;
    if (redraw && m_hWnd)
        Invalidate(FALSE);
}

void CSxGroupBox::GetColors(COLORREF& first, COLORREF& second) const
{
    first = m_first;
    second = m_second;
}

void CSxGroupBox::SetTextColor(COLORREF color, BYTE redraw)
{
    m_textColor = color;
    if (redraw && m_hWnd)
        Invalidate(TRUE);
}

void CSxGroupBox::SetFont(const LOGFONT* description)
{
    const CSxLogFont fallback(80, FW_NORMAL, FALSE, "MS Sans Serif");
    m_font.DeleteObject();
    m_font.CreatePointFontIndirect(description ? description : &fallback);
}

void CSxGroupBox::SetText(const CString& caption, BYTE redraw)
{
    m_caption = caption;
    if (!m_hWnd)
        return;
    SetWindowText(caption);
    if (redraw)
        RepaintNow();
}

void CSxGroupBox::SetAlignment(DWORD alignment)
{
    m_alignment = alignment == BS_RIGHT || alignment == BS_CENTER ? alignment : BS_LEFT;
}

void CSxGroupBox::SetCaptionOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void CSxGroupBox::SetFrameStyle(int style)
{
    m_frameStyle = style == SXGB_DOUBLE || style == SXGB_SINGLE ? style : SXGB_ETCHED;
}

void CSxGroupBox::Refresh()
{
    PreSubclassWindow();
    RepaintNow();
}

void CSxGroupBox::RepaintNow()
{
    Invalidate(TRUE);
    UpdateWindow();
}

void CSxGroupBox::PreSubclassWindow()
{
    GetWindowText(m_caption);
    const DWORD style = GetStyle();
    const DWORD align = style & BS_CENTER;
    m_alignment = align == BS_RIGHT || align == BS_CENTER ? align : BS_LEFT;
    ReadFrame();
    // A flat or plain control both get the etched frame.
    m_frameStyle = (style & BS_FLAT) ? 0 : 1;
    m_hideCaption = (GetExStyle() & kExHideCaption) ? 1 : 0;
    CButton::PreSubclassWindow();
}

// The frame sits inside the edges the extended style draws.
void CSxGroupBox::ReadFrame()
{
    GetWindowRect(&m_frame);
    ScreenToClient(&m_frame);
    const DWORD exStyle = GetExStyle();
    const int edgeX = GetSystemMetrics(SM_CXEDGE);
    const int edgeY = GetSystemMetrics(SM_CYEDGE);
    if (exStyle & kExModalFrame) {
        m_frame.DeflateRect(2 * edgeX, 2 * edgeY);
        m_frame.left -= 1;
    }
    if (exStyle & kExClientEdge) {
        m_frame.DeflateRect(edgeX + 1, edgeY + 1);
        m_frame.left -= 1;
        if (exStyle & kExModalFrame)
            m_frame.right += 1;
    }
    if (exStyle & kExStaticEdge) {
        m_frame.DeflateRect(2 * GetSystemMetrics(SM_CXBORDER), 2 * GetSystemMetrics(SM_CYBORDER));
        m_frame.left -= 1;
    }
}
