/*
 * Joins a button to a popup list and keeps the caption in step with the chosen entry.
 * CreateDropList has to succeed before entries can be added; until then the list calls return
 * LB_ERR or do nothing. A choice arrives at the button as WM_COMBOBTN_SELECT and goes on through
 * ReportChoice, while a wheel step sets the caption itself and posts the same message to the
 * parent. The mouse handlers keep the hover flag from which the drawing picks face, font and
 * colour.
 */
#include "controls/ComBoxBtn.h"

#include <algorithm>

#include "controls/ButtonBitmaps.h"

BEGIN_MESSAGE_MAP(CComBoxBtn, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEHOVER()
    ON_WM_SETCURSOR()
    ON_WM_KILLFOCUS()
    ON_WM_SIZE()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_COMBOBTN_SELECT, OnChoice)
END_MESSAGE_MAP()

namespace {

constexpr int kFontHeight = 14;

}  // namespace

CComBoxBtn::CComBoxBtn()
    : m_ownNormalFont(MakeDropButtonFont(kFontHeight)), m_ownHoverFont(MakeDropButtonFont(kFontHeight))
{
    // Drawing goes through the raw pointers; the owned fonts keep the defaults alive until
    // SetFonts replaces them.
    m_normalFont = m_ownNormalFont.get();
    m_hoverFont = m_ownHoverFont.get();
    LoadHandCursor(m_handCursor);
}

CComBoxBtn::~CComBoxBtn() = default;

// A check box or radio button template keeps its kind; anything else
// becomes an owner-drawn push button.
void CComBoxBtn::PreSubclassWindow()
{
    const DWORD type = GetStyle() & 0xFF;
    if ((type & 3) == 3) {
        m_kind = kCheckBox;
    } else if ((type & 9) == 9) {
        m_kind = kRadio;
    } else {
        m_kind = kPush;
        ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    }
    CButton::PreSubclassWindow();
}

void CComBoxBtn::SetBitmaps(UINT normalId, UINT hoverId)
{
    m_normalBitmap = normalId;
    m_hoverBitmap = hoverId;
    CBitmap face;
    // A face that fails to load leaves the button at its old size, but the ids are kept either
    // way.
    if (face.LoadBitmap(normalId))
        SetWindowPos(nullptr, 0, 0, GetBitmapWidth(face), GetBitmapHeight(face), SWP_NOMOVE | SWP_NOZORDER);
}

void CComBoxBtn::SetTextColors(COLORREF normal, COLORREF hover)
{
    m_normalText = normal;
    m_hoverText = hover;
}

void CComBoxBtn::SetHighlightLook(UINT bitmapId, COLORREF color)
{
    m_highlightBitmap = bitmapId;
    m_highlightText = color;
}

void CComBoxBtn::SetHighlight(BOOL highlight)
{
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    Invalidate(FALSE);
}

void CComBoxBtn::SetFonts(CFont* normal, CFont* hover)
{
    // From here on the fonts are borrowed, so the caller has to keep both alive for as long as the
    // button can draw.
    m_ownNormalFont.reset();
    m_ownHoverFont.reset();
    m_normalFont = normal;
    m_hoverFont = hover;
}

BOOL CComBoxBtn::CreateDropList(CWnd*, int tag)
{
    // A bound template control has had its size before: take it now.
    GetClientRect(&m_client);
    m_listWidth = m_client.Width();
    // The popup is given the normal font as it stands now; SetFonts does not pass a later one on.
    m_dropWnd = CDropWnd::CreateFor(this, m_normalFont);
    if (!m_dropWnd)
        return FALSE;
    m_tag = tag;
    return TRUE;
}

int CComBoxBtn::AddString(LPCTSTR text)
{
    return m_dropWnd ? m_dropWnd->List().AddString(text) : LB_ERR;
}

int CComBoxBtn::InsertString(int index, LPCTSTR text)
{
    return m_dropWnd ? m_dropWnd->List().InsertString(index, text) : LB_ERR;
}

void CComBoxBtn::ResetContent()
{
    if (m_dropWnd)
        m_dropWnd->List().ResetContent();
}

void CComBoxBtn::SetCurSel(int index)
{
    if (!(m_dropWnd && m_dropWnd->HasEntry(index)))
        return;
    CDropListBox& list = m_dropWnd->List();
    list.SetCurSel(index);
    CString text;
    list.GetText(index, text);
    SetWindowText(text);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

int CComBoxBtn::GetCurSel() const
{
    return m_dropWnd ? m_dropWnd->List().GetCurSel() : LB_ERR;
}

void CComBoxBtn::OpenList()
{
    CRect button = m_client;
    ClientToScreen(&button);
    // The rectangle is kept because a later click may be tested against it.
    m_dropRect = m_dropWnd->Open(button, m_listWidth, kMaxListHeight, true);
}

// The show status is 0 after every show or hide of the popup's own, so in
// practice every click opens the list (again, when it is up).
void CComBoxBtn::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_hover = FALSE;
    if (m_dropWnd) {
        if (m_dropWnd->GetShowStatus() == 0) {
            OpenList();
        } else {
            CPoint screen = point;
            ClientToScreen(&screen);
            m_dropWnd->CloseUnlessAt(screen, m_dropRect);
        }
    }
    Invalidate(TRUE);
    CButton::OnLButtonDown(nFlags, point);
}

void CComBoxBtn::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_hover) {
        m_hover = TRUE;
        Invalidate(FALSE);
    }
    // Leave tracking ends with the first leave notice, so it is asked for again on every move.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, m_hWnd, 1};
    TrackMouseEvent(&track);
    // Windows can send a mouse move although the pointer stands still, so the focus goes to the
    // list only when the position has changed.
    if (m_hoverFocus && point != m_lastMouse) {
        m_lastMouse = point;
        if (m_dropWnd && m_dropWnd->IsWindowVisible() && GetFocus() != &m_dropWnd->List())
            m_dropWnd->List().SetFocus();
    }
    CButton::OnMouseMove(nFlags, point);
}

void CComBoxBtn::OnMouseLeave()
{
    m_hover = FALSE;
    Invalidate(FALSE);
}

void CComBoxBtn::OnMouseHover(UINT, CPoint) {}

BOOL CComBoxBtn::OnSetCursor(CWnd*, UINT, UINT)
{
    SetCursor(HandOrArrow(m_handCursor));
    // TRUE ends the processing here, so the default handling does not put the class cursor back.
    return TRUE;
}

void CComBoxBtn::OnKillFocus(CWnd* pNewWnd)
{
    m_hover = FALSE;
    CButton::OnKillFocus(pNewWnd);
}

void CComBoxBtn::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    // Opening the list places it by this rectangle, so it has to follow the size. The list's width
    // does not: it stays as measured in CreateDropList.
    GetClientRect(&m_client);
}

// Notches add up to one step either way; a step at an end of the list
// reports the same entry again. An empty list has nothing to step to.
BOOL CComBoxBtn::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // Small turns add up to a whole notch and the clamp cuts off the excess: with WHEEL_DELTA at
    // 120, turns of 80 and 80 give 120, which is one step, and the other 40 are dropped.
    m_wheel = std::clamp(m_wheel + zDelta, -int{WHEEL_DELTA}, int{WHEEL_DELTA});
    if (m_wheel == -WHEEL_DELTA || m_wheel == WHEEL_DELTA) {
        const int down = m_wheel < 0;
        m_wheel = 0;
        if (m_dropWnd && m_dropWnd->HasEntry(0)) {
            const int last = m_dropWnd->List().GetCount() - 1;
            const int current = GetCurSel();
            // With 5 entries a step down from 4 stays at 4, and a step up from 0 stays at 0. If
            // GetCurSel gives LB_ERR (-1), both directions land on entry 0.
            const int index = down ? std::min(current + 1, last) : std::max(current - 1, 0);
            SetCurSel(index);
            // Posting does not wait for the parent, which handles the message later, when the
            // caption already shows the new entry.
            if (CWnd* parent = GetParent())
                parent->PostMessage(WM_COMBOBTN_SELECT, static_cast<WPARAM>(m_tag), index);
        }
    }
    return CButton::OnMouseWheel(nFlags, zDelta, pt);
}

// The button keeps its hover look until the mouse next leaves it.
LRESULT CComBoxBtn::OnChoice(WPARAM wParam, LPARAM)
{
    const int index = static_cast<int>(wParam);
    // The list may have changed by the time the message is handled, so the index is checked first;
    // 0 means that nothing was reported.
    if (!(m_dropWnd && m_dropWnd->HasEntry(index)))
        return 0;
    m_hover = TRUE;
    m_dropWnd->ReportChoice(*this, m_tag, index, true);
    return 1;
}
