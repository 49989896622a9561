/*
 * Draws a button with a caption and an arrow from its own pens and brushes, and opens a popup list
 * below it. Init has to run first: it makes the drawing tools, measures the button and creates the
 * popup. If the popup cannot be made, the tools are still there and the button works without a
 * list. Hover is followed by capturing the mouse, and while the list is up the move and click
 * handlers leave closing it to CloseUnlessAt. A choice arrives as WM_COMBOBTN_SELECT and goes on
 * through ReportChoice.
 */
#include "controls/DropBtn.h"

#include "platform/ui/CDC.h"

BEGIN_MESSAGE_MAP(CDropBtn, CButton)
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_COMBOBTN_SELECT, OnChoice)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kDefaultBackground = RGB(255, 217, 205);
constexpr COLORREF kDefaultHover = RGB(233, 229, 255);
constexpr int kFontHeight = 15;

COLORREF OrDefault(COLORREF color, COLORREF fallback)
{
    return color == kDropBtnDefaultColor ? fallback : color;
}

}  // namespace

CDropBtn::~CDropBtn() = default;

BOOL CDropBtn::Init(LPCTSTR, const RECT&, CWnd*, int tag, COLORREF background, COLORREF hover, COLORREF arrow,
                    COLORREF text, CFont* font)
{
    // The background decides for both fills: when it is the default marker, the hover colour
    // passed in is ignored too.
    const bool defaultLook = background == kDropBtnDefaultColor;
    m_backBrush.CreateSolidBrush(defaultLook ? kDefaultBackground : background);
    m_hoverBrush.CreateSolidBrush(defaultLook ? kDefaultHover : hover);
    m_arrowColor = OrDefault(arrow, RGB(0, 255, 0));
    m_textColor = OrDefault(text, RGB(0, 0, 0));
    m_framePen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_arrowPen.CreatePen(PS_SOLID, 1, m_arrowColor);
    m_arrowBrush.CreateSolidBrush(m_arrowColor);
    // A font passed in is borrowed and has to outlive its use by the button; one made here belongs
    // to the button.
    if (!font) {
        m_ownFont = MakeDropButtonFont(kFontHeight);
        font = m_ownFont.get();
    }
    m_font = font;

    // A bound template control has had its size before: take it now.
    GetClientRect(&m_client);
    m_listWidth = m_client.Width();
    m_dropWnd = CDropWnd::CreateFor(this, m_font);
    if (!m_dropWnd)
        return FALSE;
    m_tag = tag;
    return TRUE;
}

void CDropBtn::DrawArrow(CDC* dc, int x, int y, int w)
{
    // The triangle points down: x 10, y 4 and w 9 give the corners (10, 4), (18, 4) and (14, 8).
    const POINT corners[3] = {{x, y}, {x + w - 1, y}, {x + w / 2, y + w / 2}};
    CBrush* oldBrush = dc->SelectObject(&m_arrowBrush);
    CPen* oldPen = dc->SelectObject(&m_arrowPen);
    dc->Polygon(corners, 3);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CDropBtn::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    CPen* oldPen = dc->SelectObject(&m_framePen);
    CBrush* oldBrush = dc->SelectObject(m_hover ? &m_hoverBrush : &m_backBrush);
    dc->Rectangle(&item);

    CFont* oldFont = m_font ? dc->SelectObject(m_font) : nullptr;
    CString caption;
    GetWindowText(caption);
    // Measured after the font is selected, because the extents depend on it. The M scales the
    // arrow and the margins: a letter 10 pixels wide puts the arrow's left edge 15 from the right
    // side and ends the caption 20 from it, which leaves 5 between them.
    const CSize letter = dc->GetTextExtent("M");
    const CSize captionSize = dc->GetTextExtent(caption);
    const int top = (item.Height() - captionSize.cy) / 2;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(m_textColor);

    DrawArrow(dc, item.right - (letter.cx + 5), top + letter.cy / 3, letter.cx);
    CRect text(5, 0, m_client.right - (letter.cx + 10), m_client.bottom);
    dc->DrawText(caption, &text, DT_END_ELLIPSIS | DT_VCENTER | DT_SINGLELINE);

    // The context is borrowed, so each object and setting changed above is put back before it is
    // returned.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    if (oldFont)
        dc->SelectObject(oldFont);
}

void CDropBtn::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    // The list's width is not measured again here, so it stays as Init found it.
    GetClientRect(&m_client);
}

void CDropBtn::RedrawNow()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The capture, not a leave notice, tells the button when the mouse goes.
void CDropBtn::OnMouseMove(UINT nFlags, CPoint point)
{
    // With the capture, moves outside the button arrive here too; that is how the branches below
    // see the mouse go.
    if (!m_hover && !IsListShown())
        SetCapture();
    CRect button = m_client;
    ClientToScreen(&button);
    CPoint screen = point;
    ClientToScreen(&screen);
    if (button.PtInRect(screen)) {
        if (!m_hover && !IsListShown()) {
            m_hover = TRUE;
            RedrawNow();
        }
    } else if (IsListShown()) {
        CRect list;
        m_dropWnd->GetWindowRect(&list);
        m_dropWnd->CloseUnlessAt(screen, list);
    } else {
        m_hover = FALSE;
        RedrawNow();
        // The check keeps the button from ending a capture that it does not hold itself.
        if (GetCapture() == this)
            ReleaseCapture();
    }
    CButton::OnMouseMove(nFlags, point);
}

// Unlike the list button this list always opens downwards.
void CDropBtn::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_hover = FALSE;
    if (m_dropWnd) {
        if (m_dropWnd->GetShowStatus() != 0) {
            CPoint screen = point;
            ClientToScreen(&screen);
            m_dropWnd->CloseUnlessAt(screen, m_dropRect);
        } else {
            CRect button = m_client;
            ClientToScreen(&button);
            // The rectangle is kept because a click made while the list is up is tested against
            // it.
            m_dropRect = m_dropWnd->Open(button, m_listWidth, kMaxListHeight, false);
        }
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CDropBtn::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    // The base class has handled the focus change by now; passing the focus on lets the keyboard
    // reach the list while it is up.
    if (IsListShown())
        m_dropWnd->List().SetFocus();
}

LRESULT CDropBtn::OnChoice(WPARAM wParam, LPARAM)
{
    const int index = static_cast<int>(wParam);
    // An index without an entry, or a message that comes before there is a popup, ends here with 0
    // and nothing is reported.
    if (!m_dropWnd || !m_dropWnd->HasEntry(index))
        return 0;
    m_dropWnd->ReportChoice(*this, m_tag, index, true);
    return 1;
}
