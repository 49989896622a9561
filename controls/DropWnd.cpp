/*
 * Runs the popup between a button and its list. CreateFor makes both windows once, hidden, and
 * Open sizes and shows them for each drop. A choice travels from the list's LBN_SELCHANGE through
 * OnListSelChange to the button as a sent WM_COMBOBTN_SELECT; ReportChoice then passes it on to
 * the button's parent as a posted one and stores it as the list's last choice.
 */
#include "controls/DropWnd.h"

#include "platform/ui/SystemSettings.h"
#include "platform/ui/WindowClasses.h"

BEGIN_MESSAGE_MAP(CDropWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_LBN_SELCHANGE(kDropListId, OnListSelChange)
END_MESSAGE_MAP()

std::unique_ptr<CFont> MakeDropButtonFont(int height)
{
    auto font = std::make_unique<CFont>();
    font->CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, OUT_CHARACTER_PRECIS, CLIP_LH_ANGLES,
                     DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    return font;
}

CDropWnd::CDropWnd() : m_list(std::make_unique<CDropListBox>()) {}

CDropWnd::~CDropWnd()
{
    // Done here while m_list still exists, because destroying the popup also destroys the list's
    // window inside it.
    DestroyWindow();
}

// Made hidden: a visible popup of no size would take the keyboard focus
// whenever the mouse passed over its button.
BOOL CDropWnd::Create(CWnd* owner)
{
    LPCTSTR windowClass = AfxRegisterWndClass(CS_SAVEBITS);
    if (!owner || !CreateEx(WS_EX_TOPMOST, windowClass, "", WS_POPUP | WS_CHILD, 0, 0, 0, 0, owner->m_hWnd, nullptr))
        return FALSE;
    // Without LBS_SORT the entries keep the order of the list's records, and LBS_NOINTEGRALHEIGHT
    // stops the list from shrinking to whole rows.
    constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                 LBS_NOINTEGRALHEIGHT;
    if (!m_list->Create(kListStyle, CRect(0, 0, 0, 0), this, kDropListId))
        return FALSE;
    m_owner = owner;
    return TRUE;
}

std::unique_ptr<CDropWnd> CDropWnd::CreateFor(CWnd* button, CFont* font)
{
    auto popup = std::make_unique<CDropWnd>();
    if (!popup->Create(button))
        return nullptr;
    popup->List().SetFonts(font, TRUE);
    return popup;
}

void CDropWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A size message can arrive during CreateEx, before the list has a window.
    if (m_list->m_hWnd)
        m_list->MoveWindow(0, 0, cx, cy);
}

void CDropWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    m_showStatus = nStatus;
    CWnd::OnShowWindow(bShow, nStatus);
}

CRect CDropWnd::Open(const CRect& button, int listWidth, int maxHeight, bool mayOpenAbove)
{
    const int count = m_list->GetCount();
    const int itemHeight = m_list->GetItemHeight(0);
    // With rows of 16 and a maximum of 100, three entries give 48 and ten give 100; an empty list
    // also gets the full 100.
    const int height = count > 0 && count * itemHeight < maxHeight ? count * itemHeight : maxHeight;
    CRect drop(button.left, button.bottom - 1, button.left + listWidth, button.bottom + height);
    RECT workArea{};
    // A button from 700 to 720 with a height of 48 would reach 768; if the work area ends at 740,
    // the list goes to 652 ... 700 instead.
    if (mayOpenAbove && SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0) && drop.bottom > workArea.bottom) {
        drop.bottom = button.top;
        drop.top = drop.bottom - height;
    }
    MoveWindow(&drop, FALSE);
    // A hidden window hears of its new size only once shown: fit the list now.
    m_list->MoveWindow(0, 0, drop.Width(), drop.Height(), FALSE);
    CRect list;
    m_list->GetClientRect(&list);
    list.OffsetRect(drop.left, drop.top);
    // If the list's client area ends at another height than the popup, the popup is refitted
    // around that area with one pixel to spare on each side.
    if (list.bottom != drop.bottom) {
        list.InflateRect(1, 1);
        MoveWindow(&list, TRUE);
    }
    ShowWindow(SW_SHOWNORMAL);
    return drop;
}

void CDropWnd::CloseUnlessAt(CPoint screenPoint, const CRect& dropRect)
{
    if (!dropRect.PtInRect(screenPoint))
        ShowWindow(SW_HIDE);
}

void CDropWnd::ReportChoice(CWnd& button, int tag, int index, bool showAsCaption)
{
    if (showAsCaption) {
        CString text;
        m_list->GetText(index, text);
        button.SetWindowText(text);
        button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    // Posted, so the parent handles it only after this call has returned and the last choice is
    // stored.
    if (CWnd* parent = button.GetParent())
        parent->PostMessage(WM_COMBOBTN_SELECT, static_cast<WPARAM>(tag), index);
    m_list->SetLastChoice(index);
}

// A choice by keyboard (the mouse is elsewhere) is taken back and not reported.
void CDropWnd::OnListSelChange()
{
    const int chosen = m_list->GetCurSel();
    const DropListRecord* record = m_list->RecordAt(chosen);
    // A group header cannot be chosen: the popup stays open and nothing is reported.
    if (!record || record->groupHeader)
        return;
    ShowWindow(SW_HIDE);
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(cursor)) {
        // Puts the highlight back on the last reported choice.
        m_list->SetCurSel(m_list->GetLastChoice());
        return;
    }
    if (m_owner)
        m_owner->SendMessage(WM_COMBOBTN_SELECT, static_cast<WPARAM>(chosen), 0);
}
