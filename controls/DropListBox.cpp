/*
 * Keeps a list box and a vector of records in step: DrawItem takes the colours and header state of
 * entry i from m_records[i]. Entries must therefore be added and removed through this class's own
 * methods, and the list must not sort, since a sorted string would land away from its record.
 * Moving the mouse changes the selection without telling the parent, while a click does notify it,
 * even on the entry already selected. Losing the focus hides the parent popup.
 */
#include "controls/DropListBox.h"

#include <algorithm>

#include "platform/ui/CDC.h"

BEGIN_MESSAGE_MAP(CDropListBox, CListBox)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SIZE()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kBackColor = RGB(44, 54, 57);
constexpr COLORREF kSelectionColor = RGB(58, 105, 127);
constexpr int kItemHeight = 16;

}  // namespace

int CDropListBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_backBrush.CreateSolidBrush(kBackColor);
    // The frame has the background's colour, so the outline that Rectangle draws in DrawItem does
    // not show as a border on plain entries.
    m_framePen.CreatePen(PS_SOLID, 1, kBackColor);
    m_selectionBrush.CreateSolidBrush(kSelectionColor);
    SetItemHeight(0, kItemHeight);
    return 0;
}

void CDropListBox::SetFonts(CFont* font, BOOL redraw)
{
    // Only the pointer is kept, and DrawItem selects the font on later paints, so the caller's
    // font must outlive the list's use of it.
    if (m_font || !font)
        return;
    m_font = font;
    SetFont(font, redraw);
    LOGFONT description{};
    font->GetLogFont(&description);
    description.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&description);
    // lfHeight is negative when it gives a character height, hence the absolute value: -16 makes
    // rows of 16 pixels. In a fixed-height owner-drawn list, index 0 sets the height of all rows.
    SetItemHeight(0, static_cast<UINT>(std::abs(description.lfHeight)));
}

std::unique_ptr<DropListRecord> CDropListBox::NewPlainRecord()
{
    // A plain entry in an empty list opens group 1 without a header; AddItem with group 1 then
    // joins it, and group 2 starts the next.
    if (m_records.empty())
        ++m_groupCount;
    else if (m_records.size() == 1)
        SetCurSel(m_lastChoice);
    auto record = std::make_unique<DropListRecord>();
    m_currentRecord = record.get();
    return record;
}

int CDropListBox::AddString(LPCTSTR text)
{
    m_records.push_back(NewPlainRecord());
    return CListBox::AddString(text);
}

int CDropListBox::InsertString(int index, LPCTSTR text)
{
    std::unique_ptr<DropListRecord> record = NewPlainRecord();
    const int inserted = CListBox::InsertString(index, text);
    if (inserted < 0)
        return inserted;
    // The record goes where the list really put the string, not at the requested index: -1
    // appends, and would be no valid offset from begin().
    m_records.insert(m_records.begin() + inserted, std::move(record));
    return inserted;
}

int CDropListBox::AddItem(LPCTSTR text, int group, COLORREF textColor, COLORREF selectedTextColor)
{
    if (group > m_groupCount + 1)
        return -1;
    auto record = std::make_unique<DropListRecord>();
    // With two groups counted, 3 makes this entry a header and raises the count, 2 adds a plain
    // entry, and 4 was turned away above.
    if (group == m_groupCount + 1) {
        record->groupHeader = 1;
        ++m_groupCount;
    }
    record->textColor = textColor;
    record->selectedTextColor = selectedTextColor;
    m_currentRecord = record.get();
    // Stored before the string is added, so that a draw request for the new entry finds its
    // record; DrawItem skips an entry without one.
    m_records.push_back(std::move(record));
    return CListBox::AddString(text);
}

int CDropListBox::DeleteItem(int index)
{
    const int count = static_cast<int>(m_records.size());
    if (index < 0 || index >= count)
        return -1;
    if (!m_records[static_cast<size_t>(index)]->groupHeader) {
        // It may point to the record about to be freed.
        m_currentRecord = nullptr;
        m_records.erase(m_records.begin() + index);
        return DeleteString(static_cast<UINT>(index));
    }
    // With headers at 2 and 5, index 2 gives end = 5: entries 4, 3 and 2 go and the result is 1.
    // With no later header, end is the entry count.
    int end = index + 1;
    while (end < count && !m_records[static_cast<size_t>(end)]->groupHeader)
        ++end;
    const bool groupFollows = end < count;
    // From the back, so that the positions still to be deleted do not shift.
    for (int i = end - 1; i >= index; --i)
        DeleteString(static_cast<UINT>(i));
    m_records.erase(m_records.begin() + index, m_records.begin() + end);
    m_currentRecord = nullptr;
    --m_groupCount;
    return groupFollows ? 1 : GetCount();
}

void CDropListBox::ResetContent()
{
    m_records.clear();
    m_currentRecord = nullptr;
    m_groupCount = 0;
    m_lastChoice = 0;
    CListBox::ResetContent();
}

const DropListRecord* CDropListBox::RecordAt(int index) const
{
    // Null for -1 as well, so the result of GetCurSel with nothing selected can be passed in
    // unchecked.
    return index >= 0 && index < static_cast<int>(m_records.size()) ? m_records[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}

void CDropListBox::SetBkColor(COLORREF color)
{
    m_framePen.CreatePen(PS_SOLID, 1, color);
    m_backBrush.CreateSolidBrush(color);
    RedrawNow();
}

void CDropListBox::SetSelColor(COLORREF color)
{
    m_selectionBrush.CreateSolidBrush(color);
    RedrawNow();
}

void CDropListBox::RedrawNow()
{
    // Colours may be set before the window exists; there is nothing to repaint then.
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

HBRUSH CDropListBox::CtlColor(CDC*, UINT)
{
    // The system fills the part of the list that no entry covers with this brush, which stays
    // owned by the list.
    return m_backBrush;
}

// Left empty because the row height is set through SetItemHeight in OnCreate and SetFonts.
void CDropListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CDropListBox::OnSize(UINT nType, int cx, int cy)
{
    CListBox::OnSize(nType, cx, cy);
    GetClientRect(&m_client);
}

void CDropListBox::OnKillFocus(CWnd* pNewWnd)
{
    CListBox::OnKillFocus(pNewWnd);
    if (CWnd* popup = GetParent())
        popup->ShowWindow(SW_HIDE);
}

void CDropListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    BOOL outside = TRUE;
    const UINT index = ItemFromPoint(point, outside);
    // SetCurSel sends no LBN_SELCHANGE, so passing over an entry is not a choice. Outside the
    // client area ItemFromPoint still names the nearest entry, which must be ignored.
    if (!outside)
        SetCurSel(static_cast<int>(index));
    CListBox::OnMouseMove(nFlags, point);
}

// The mouse has usually selected the entry already by passing over it, and a
// click on the selected entry is still a choice.
void CDropListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int before = GetCurSel();
    CListBox::OnLButtonDown(nFlags, point);
    BOOL outside = TRUE;
    const int index = static_cast<int>(ItemFromPoint(point, outside));
    // Has the form of the list box's own notification, so CDropWnd::OnListSelChange handles both
    // alike. The selection is read again because the base handler may have changed it.
    if (!outside && index == before && GetCurSel() == before && (GetStyle() & LBS_NOTIFY))
        GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(m_hWnd));
}

void CDropListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    const DropListRecord* record = RecordAt(index);
    // An empty list can be asked to draw entry -1 when it has the focus.
    if (!record)
        return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    GetText(index, m_itemText);
    m_currentRecord = record;
    CRect cell(lpDrawItemStruct->rcItem);
    cell.InflateRect(1, 1);  // neighbouring frames overlap
    const bool selected = (lpDrawItemStruct->itemState & (ODS_FOCUS | ODS_SELECTED)) != 0;
    const bool lit = selected && !record->groupHeader;

    CPen* oldPen = dc->SelectObject(&m_framePen);
    CBrush* oldBrush = dc->SelectObject(lit ? &m_selectionBrush : &m_backBrush);
    const COLORREF oldColor = dc->SetTextColor(lit ? record->selectedTextColor : record->textColor);
    dc->Rectangle(&cell);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    CRect textRect(4, cell.top, cell.right - 5, cell.bottom);
    CFont* oldFont = nullptr;
    if (record->groupHeader) {
        oldFont = dc->SelectObject(&m_boldFont);
        DrawHeaderText(*dc, textRect, *record);
    } else {
        if (m_font)
            oldFont = dc->SelectObject(m_font);
        dc->DrawText(m_itemText, &textRect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    if (oldFont)
        dc->SelectObject(oldFont);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// The header's text, then a line from after it to the list's right edge.
void CDropListBox::DrawHeaderText(CDC& dc, CRect textRect, const DropListRecord& record)
{
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // DT_CALCRECT pulls the right edge in to the text's width, so the header stands at the left
    // despite DT_CENTER. A text 50 wide from 4 ends at 54, and the line starts at 56.
    dc.DrawText(m_itemText, &textRect, kFormat | DT_CALCRECT);
    dc.DrawText(m_itemText, &textRect, kFormat);
    CPen line(PS_SOLID, 1, record.textColor);
    CPen* old = dc.SelectObject(&line);
    const int middle = (textRect.top + textRect.bottom) / 2;
    dc.MoveTo(textRect.right + 2, middle);
    dc.LineTo(m_client.right - 2, middle);
    // The local pen must leave the DC before it is destroyed at the end of the scope.
    dc.SelectObject(old);
}
