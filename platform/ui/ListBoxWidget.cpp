/*
 * Implements the list box as a Qt widget driven by Windows messages: ClassProc decodes a message
 * and hands the work to small helpers over one vector of items. Three numbers go with that vector:
 * the selected index (-1 for none), the first visible index and one height shared by all rows.
 * Adding or removing items ends in LayOut, which brings the scroll bar and the first row back into
 * range and repaints. Requests to select go through Select, which decides whether the parent hears
 * LBN_SELCHANGE. Painting either draws the text here or has the parent draw row by row.
 */
#include "platform/ui/ListBoxWidget.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ControlNotify.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SurfacePaint.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowFonts.h"

namespace {

// Message text is taken as UTF-8, and a null pointer counts as an empty string.
QString ToQt(LPARAM text)
{
    return QString::fromUtf8(text ? reinterpret_cast<const char*>(text) : "");
}

}  // namespace

// The scroll bar is both a member and a Qt child of this widget. As a member it is destroyed
// before the QWidget base, and so leaves the child list before that base deletes its children.
ListBoxWidget::ListBoxWidget(QWidget* parent) : HostedWidget<QWidget>(parent), m_scrollBar(Qt::Vertical, this)
{
    // With these two attributes Qt does not clear the widget before a paint, so Paint has to cover
    // the background itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_scrollBar.hide();
    // Dragging the bar arrives here. ScrollTo also sets the bar's value, so the two call each
    // other; ScrollTo ends the loop by returning when the row is already the top one.
    QObject::connect(&m_scrollBar, &QScrollBar::valueChanged, this, [this](int top) { ScrollTo(top); });
}

bool ListBoxWidget::IsOwnerDrawn() const
{
    return WindowHost::style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
}

LRESULT ListBoxWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An index of -1 sent as a WPARAM becomes -1 again through this cast. Messages that need an
    // existing item test inRange; the others give out-of-range values a meaning of their own.
    const int index = static_cast<int>(wParam);
    const bool inRange = index >= 0 && index < Count();
    switch (message) {
    case WM_CREATE:
        Measure();
        return 0;
    case LB_ADDSTRING:
        // Only LB_ADDSTRING honours LBS_SORT, through the special index -2; LB_INSERTSTRING puts
        // the text where the sender says, even in a sorted list.
        return Insert((WindowHost::style & LBS_SORT) ? -2 : -1, CString(ToQt(lParam).toUtf8().toStdString()));
    case LB_INSERTSTRING:
        return Insert(index, CString(ToQt(lParam).toUtf8().toStdString()));
    case LB_DELETESTRING:
        if (!inRange)
            return LB_ERR;
        m_items.erase(m_items.begin() + index);
        // Keeps the selection on the same item: with item 4 selected, deleting item 2 makes it 3,
        // and deleting item 4 itself leaves nothing selected.
        if (m_selected == index)
            m_selected = -1;
        else if (m_selected > index)
            --m_selected;
        LayOut();
        return Count();
    case LB_RESETCONTENT:
        m_items.clear();
        m_selected = -1;
        m_top = 0;
        LayOut();
        return 0;
    case LB_GETCOUNT:
        return Count();
    case LB_GETCURSEL:
        return m_selected;
    case LB_SETCURSEL:
        // An index out of range, -1 included, clears the selection and answers LB_ERR. Selecting
        // by message passes false, so the parent gets no LBN_SELCHANGE for a change made by code.
        Select(inRange ? index : -1, false);
        if (inRange)
            EnsureVisible(index);
        return inRange ? index : LB_ERR;
    case LB_GETSEL:
        return inRange ? (index == m_selected ? 1 : 0) : LB_ERR;
    case LB_GETTEXTLEN:
        return inRange ? m_items[static_cast<size_t>(index)].text.GetLength() : LB_ERR;
    case LB_GETTEXT: {
        if (!inRange || !lParam)
            return LB_ERR;
        const CString& text = m_items[static_cast<size_t>(index)].text;
        // The extra byte copies the terminating zero. The sender's buffer must hold LB_GETTEXTLEN
        // plus one bytes, since no size comes with the message to check against.
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), static_cast<size_t>(text.GetLength()) + 1);
        return text.GetLength();
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return Find(index, ToQt(lParam), message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        const int found = Find(index, ToQt(lParam), false);
        if (found != LB_ERR)
            Select(found, false);
        return found;
    }
    case LB_GETITEMDATA:
        return inRange ? static_cast<LRESULT>(m_items[static_cast<size_t>(index)].data) : LB_ERR;
    case LB_SETITEMDATA:
        if (!inRange)
            return LB_ERR;
        m_items[static_cast<size_t>(index)].data = static_cast<UINT_PTR>(lParam);
        return 0;
    case LB_GETITEMHEIGHT:
        return m_itemHeight;
    case LB_SETITEMHEIGHT:
        // The height applies to all rows whatever index was sent, and stays at least 1 because
        // other code divides by it.
        m_itemHeight = std::max(1, static_cast<int>(LOWORD(static_cast<DWORD>(lParam))));
        LayOut();
        return 0;
    case LB_GETTOPINDEX:
        return m_top;
    case LB_SETTOPINDEX:
        ScrollTo(index);
        return 0;
    case LB_GETITEMRECT: {
        if (!inRange || !lParam)
            return LB_ERR;
        const QRect r = ItemRect(index);
        *reinterpret_cast<RECT*>(lParam) = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return 0;
    }
    case LB_ITEMFROMPOINT:
        return ItemFromPoint(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    case WM_LBUTTONDOWN:
        TakeClickFocus(*this);
        ::SetCapture(Handle());
        // The low word of the ItemFromPoint answer is the nearest item; the outside flag in the
        // high word is dropped, so a press below the last row selects the last item.
        Select(LOWORD(static_cast<DWORD>(ItemFromPoint(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))), true);
        return 0;
    case WM_MOUSEMOVE:
        // Moves count only while this widget holds the capture taken at the button press, which
        // makes the selection follow a drag even outside the widget.
        if (GetCapture() == Handle() && Count() > 0)
            Select(LOWORD(static_cast<DWORD>(ItemFromPoint(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))), true);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == Handle())
            ReleaseCapture();
        return 0;
    case WM_LBUTTONDBLCLK:
        if (WindowHost::style & LBS_NOTIFY)
            NotifyParent(*this, LBN_DBLCLK);
        return 0;
    case WM_MOUSEWHEEL:
        // One wheel notch is WHEEL_DELTA and moves three rows: a delta of 120 with row 10 on top
        // scrolls to row 7. Multiplying before dividing keeps part of a smaller step, so 40 still
        // moves one row.
        ScrollTo(m_top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP: MoveSelection(m_selected - 1); return 0;
        case VK_DOWN: MoveSelection(m_selected + 1); return 0;
        // A page is one row less than fits, so one row stays in sight as context: with 5 visible
        // rows the selection moves by 4. The max keeps a one-row list moving.
        case VK_PRIOR: MoveSelection(m_selected - std::max(1, VisibleRows() - 1)); return 0;
        case VK_NEXT: MoveSelection(m_selected + std::max(1, VisibleRows() - 1)); return 0;
        case VK_HOME: MoveSelection(0); return 0;
        case VK_END: MoveSelection(Count() - 1); return 0;
        default: break;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        WindowHost::ClassProc(message, wParam, lParam);
        // An owner-drawn row is told by ODS_FOCUS whether the list has the focus, so a focus
        // change has to repaint.
        InvalidateWholeWindow(*this);
        if ((WindowHost::style & LBS_NOTIFY) && IsLive())
            NotifyParent(*this, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_SETFONT:
        WindowHost::ClassProc(message, wParam, lParam);
        // An owner-drawn list keeps the height its owner chose; otherwise the row height follows
        // the font, and LayOut must run because a different number of rows may now fit.
        if (!IsOwnerDrawn())
            m_itemHeight = fontMetrics().height();
        LayOut();
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased; Paint fills it in the same pass as the rows.
        return TRUE;
    default:
        break;
    }
    return WindowHost::ClassProc(message, wParam, lParam);
}

void ListBoxWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

int ListBoxWidget::ItemsWidth() const
{
    return width() - (m_scrollBar.isVisible() ? m_scrollBar.width() : 0);
}

// Counts whole rows only: a height of 95 with rows of 20 gives 4. The answer is at least 1, so
// paging and scrolling work in a very low widget too.
int ListBoxWidget::VisibleRows() const
{
    return m_itemHeight > 0 ? std::max(1, height() / m_itemHeight) : 1;
}

// The result is relative to the current top row, so an item scrolled off above gets a negative y;
// no check is made that the index exists.
QRect ListBoxWidget::ItemRect(int index) const
{
    return QRect(0, (index - m_top) * m_itemHeight, ItemsWidth(), m_itemHeight);
}

// index -1 appends, -2 keeps the list sorted.
int ListBoxWidget::Insert(int index, const CString& text)
{
    if (index == -2) {
        index = 0;
        const QString wanted = QString::fromUtf8(text.c_str());
        // Steps past items that compare equal without regard to case, so duplicates stay in the
        // order they were added. Inserting "b" into "a", "B", "c" gives index 2.
        while (index < Count() &&
               QString::fromUtf8(m_items[static_cast<size_t>(index)].text.c_str()).compare(wanted, Qt::CaseInsensitive) <= 0)
            ++index;
    } else if (index < 0 || index > Count()) {
        index = Count();
    }
    m_items.insert(m_items.begin() + index, Item{text, 0});
    // An item put at or before the selected one pushes it down by one. With nothing selected, -1
    // is below any index and stays.
    if (m_selected >= index)
        ++m_selected;
    LayOut();
    return index;
}

// Searches circularly from the item after startAfter and reaches startAfter itself last: with 5
// items and a start of 3 the order is 4, 0, 1, 2, 3. A negative start begins at item 0. Case is
// ignored; without exact, a matching beginning is enough.
int ListBoxWidget::Find(int startAfter, const QString& text, bool exact) const
{
    const int total = Count();
    for (int step = 1; step <= total; ++step) {
        const int i = ((startAfter < 0 ? -1 : startAfter) + step) % total;
        const QString item = QString::fromUtf8(m_items[static_cast<size_t>(i)].text.c_str());
        if (exact ? item.compare(text, Qt::CaseInsensitive) == 0 : item.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return LB_ERR;
}

LRESULT ListBoxWidget::ItemFromPoint(QPoint point) const
{
    if (Count() == 0 || m_itemHeight <= 0)
        return MAKELONG(0, 1);
    // Integer division rounds towards zero, so -5 / 20 would give row 0; points above the widget
    // are therefore set to -1 by hand.
    const int row = point.y() < 0 ? -1 : point.y() / m_itemHeight;
    const int index = m_top + row;
    const bool outside = row < 0 || index >= Count() || point.x() < 0 || point.x() >= ItemsWidth();
    // The index is clamped to an existing item and the high word tells whether the point really
    // was on it. With top row 3 and height 20, y = 45 is row 2, hence item 5.
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::clamp(index, 0, Count() - 1)), outside ? 1 : 0));
}

void ListBoxWidget::Select(int index, bool byUser)
{
    // Selecting the current item again neither repaints nor notifies, so a drag within one row
    // sends a single LBN_SELCHANGE.
    if (index == m_selected)
        return;
    m_selected = index;
    InvalidateWholeWindow(*this);
    if (byUser && (WindowHost::style & LBS_NOTIFY))
        NotifyParent(*this, LBN_SELCHANGE);
}

void ListBoxWidget::MoveSelection(int index)
{
    if (Count() == 0)
        return;
    // Callers pass plain sums that may run off either end. With nothing selected, the up key asks
    // for -2 and the down key for 0, and both land on item 0.
    index = std::clamp(index, 0, Count() - 1);
    // Scrolls before Select notifies, so a handler of LBN_SELCHANGE finds the new item already
    // visible.
    EnsureVisible(index);
    Select(index, true);
}

void ListBoxWidget::ScrollTo(int top)
{
    // The last allowed top row leaves the final page full: 10 items with 4 visible rows stop at 6.
    top = std::clamp(top, 0, std::max(0, Count() - VisibleRows()));
    if (top == m_top)
        return;
    // Must be stored before the bar is set: setValue calls back into ScrollTo, which then finds
    // nothing to do.
    m_top = top;
    m_scrollBar.setValue(top);
    InvalidateWholeWindow(*this);
}

void ListBoxWidget::EnsureVisible(int index)
{
    // Scrolls no further than needed. With rows 2 to 5 visible, item 7 gives a top of 7 - 4 + 1 =
    // 4, which makes it the bottom row.
    if (index < m_top)
        ScrollTo(index);
    else if (index >= m_top + VisibleRows())
        ScrollTo(index - VisibleRows() + 1);
}

// Recomputes what depends on the item count, row height or widget size. Hidden rows are those
// beyond one page; they set both the bar's range and the highest valid top row.
void ListBoxWidget::LayOut()
{
    if (m_itemHeight <= 0)
        m_itemHeight = std::max(1, fontMetrics().height());
    const int hidden = std::max(0, Count() - VisibleRows());
    const bool bar = (WindowHost::style & WS_VSCROLL) && hidden > 0;
    m_scrollBar.setRange(0, hidden);
    m_scrollBar.setPageStep(VisibleRows());
    m_scrollBar.setGeometry(width() - m_scrollBar.sizeHint().width(), 0, m_scrollBar.sizeHint().width(), height());
    m_scrollBar.setVisible(bar);
    m_top = std::min(m_top, hidden);
    InvalidateWholeWindow(*this);
}

// A fixed owner-drawn list asks its owner once how high its items are.
void ListBoxWidget::Measure()
{
    m_itemHeight = std::max(1, fontMetrics().height());
    if (!IsOwnerDrawn())
        return;
    // The height is filled in beforehand with the font's, so an owner that leaves it alone, or a
    // missing parent, still yields a usable value.
    MEASUREITEMSTRUCT measure{ODT_LISTBOX, static_cast<UINT>(id), 0, static_cast<UINT>(width()),
                              static_cast<UINT>(m_itemHeight), 0};
    if (const HWND parent = GetParent(Handle()))
        SendMessage(parent, WM_MEASUREITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&measure));
    m_itemHeight = std::max(1, static_cast<int>(measure.itemHeight));
}

void ListBoxWidget::Paint()
{
    ScopedWindowDC paint(Handle(), true);
    CDC* dc = paint.Object();
    if (!dc)
        return;
    const HWND parent = GetParent(Handle());
    // Sent before any text colour is read, since the parent may set colours on this device context
    // while choosing the brush; GetTextColor below then picks up its choice for unselected rows.
    const auto brush = reinterpret_cast<HBRUSH>(SendMessage(parent ? parent : Handle(), WM_CTLCOLORLISTBOX,
                                                            reinterpret_cast<WPARAM>(paint.Handle()),
                                                            reinterpret_cast<LPARAM>(Handle())));
    const RECT client{0, 0, width(), height()};
    if (brush)
        dc->FillRect(&client, CBrush::FromHandle(brush));
    if (CFont* font = WindowFontObject(*this))
        dc->SelectObject(font);
    const COLORREF text = dc->GetTextColor();
    // Runs until a row would start below the widget, so a last row that only partly fits is drawn
    // too.
    for (int i = m_top; i < Count() && (i - m_top) * m_itemHeight < height(); ++i) {
        const QRect r = ItemRect(i);
        RECT item{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        const bool selected = i == m_selected;
        if (IsOwnerDrawn()) {
            DRAWITEMSTRUCT record{ODT_LISTBOX, static_cast<UINT>(id), static_cast<UINT>(i), ODA_DRAWENTIRE,
                                  (selected ? ODS_SELECTED : 0u) | (selected && hasFocus() ? ODS_FOCUS : 0u),
                                  Handle(), paint.Handle(), item, m_items[static_cast<size_t>(i)].data};
            if (parent)
                SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&record));
            // Owner-drawn rows are left wholly to the parent, the look of the selection included.
            continue;
        }
        if (selected)
            dc->FillSolidRect(&item, GetSysColor(COLOR_HIGHLIGHT));
        dc->SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
        dc->SetBkMode(TRANSPARENT);
        item.left += 2;
        dc->DrawText(m_items[static_cast<size_t>(i)].text, &item, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

// Describes the class under the name "ListBox": makeWidget builds the Qt side, makeObject the
// CListBox wrapper. CS_DBLCLKS is what asks Windows-style windows for the double-click message
// that ClassProc turns into LBN_DBLCLK.
WindowClass ListBoxWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "ListBox";
    windowClass.style = CS_DBLCLKS;
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new ListBoxWidget(parent); };
    windowClass.makeObject = [] { return std::make_unique<CListBox>(); };
    return windowClass;
}
