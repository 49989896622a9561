/*
 * Draws a static's text as a link and tracks hovering through mouse capture. The first mouse move
 * takes the capture and sets the hover flag; a move outside the client area or the loss of the
 * capture clears it, and painting picks font and colour from that flag. A click gives up the
 * capture first, then passes the text to the shell if its scheme is accepted.
 */
#include "controls/HyLink.h"

#include <cstring>

#include "controls/ButtonBitmaps.h"
#include "controls/TransparentStatic.h"
#include "model/DrawingResources.h"
#include "platform/ui/CPaintDC.h"
#include "platform/ui/ShellOpen.h"

BEGIN_MESSAGE_MAP(CHyLink, CStatic)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

namespace {

bool StartsWithNoCase(const CString& text, const char* prefix)
{
    // A text shorter than the prefix is compared whole and so never matches.
    return text.Left(static_cast<int>(std::strlen(prefix))).CompareNoCase(prefix) == 0;
}

void CreateLinkFont(CFont& font, BOOL underlined)
{
    font.CreateFont(20, 0, 0, 0, FW_LIGHT, FALSE, underlined, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
}

CBrush& DialogBackgroundBrush()
{
    // Built on the first call and kept, so the returned handle stays valid after the message; a
    // later change of g_dialogBrush.color is not picked up.
    static CBrush brush(g_dialogBrush.color);
    return brush;
}

}  // namespace

// Anything else (a program, a file, a script address) is not run from a label.
bool IsOpenableLink(const CString& text)
{
    for (const char* scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(text, scheme) && text.GetLength() > static_cast<int>(std::strlen(scheme)))
            return true;
    return false;
}

CHyLink::CHyLink()
{
    CreateLinkFont(m_underlinedFont, TRUE);
    CreateLinkFont(m_plainFont, FALSE);
    LoadHandCursor(m_cursor);
}

BOOL CHyLink::OnSetCursor(CWnd*, UINT, UINT)
{
    LoadHandCursor(m_cursor);
    SetCursor(m_cursor);
    return TRUE;
}

// The capture tells the link when the mouse leaves it.
void CHyLink::OnMouseMove(UINT, CPoint point)
{
    Default();
    SetCapture();
    CRect client;
    GetClientRect(&client);
    if (!m_hover) {
        m_hover = TRUE;
        Invalidate();
    } else if (!client.PtInRect(point)) {
        m_hover = FALSE;
        // Releasing sends WM_CAPTURECHANGED at once, so OnCaptureChanged runs inside this call.
        ReleaseOwnCapture();
        Invalidate();
    }
}

// The underline shows while the mouse is over the link.
void CHyLink::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The text is drawn transparently, so without this fill the previous underline and colour
    // would show through.
    dc.FillSolidRect(&client, m_backColor);
    CString text;
    GetWindowText(text);
    CFont* old = dc.SelectObject(m_hover ? &m_underlinedFont : &m_plainFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TextColor());
    dc.DrawText(text, &client, StaticTextFormat(GetStyle()));
    dc.SelectObject(old);
}

HBRUSH CHyLink::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(TextColor());
    pDC->SetBkMode(TRANSPARENT);
    return DialogBackgroundBrush();
}

void CHyLink::OnClicked()
{
    ReleaseOwnCapture();
    Invalidate();
    CString text;
    GetWindowText(text);
    if (IsOpenableLink(text))
        ShellExecuteA(m_hWnd, "open", text, nullptr, nullptr, SW_SHOWMINIMIZED);
}

void CHyLink::OnCaptureChanged(CWnd*)
{
    m_hover = FALSE;
    ReleaseOwnCapture();
    Invalidate();
}

// Only its own capture: another window may just have taken the mouse.
void CHyLink::ReleaseOwnCapture()
{
    if (GetCapture() == this)
        ReleaseCapture();
}
