/*
 * Implements the tab control behind CTabCtrl: a row of tabs above a framed page area. ClassProc is
 * the entry for everything, from item messages to mouse, keys and painting. The tab list, the
 * selected index, the item size and the padding are the whole state, and changing them invalidates
 * the window instead of drawing at once. Positions are not stored: painting, hit testing and
 * rectangle queries all go through ItemRect and so agree. User input changes the selection through
 * Choose, which notifies the parent; messages set it directly.
 */
#include "platform/ui/TabWidget.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/CDC.h"
#include "platform/ui/ControlNotify.h"
#include "platform/ui/SurfacePaint.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowFonts.h"

namespace {

// The frame of the page area and the gap above it.
constexpr int kFrame = 2;

}  // namespace

TabWidget::TabWidget(QWidget* parent) : HostedWidget<QWidget>(parent)
{
    // Paint fills the whole client area, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

LRESULT TabWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Computed for each message but meaningful only where wParam is an index. The cast turns a -1
    // sent as a huge WPARAM back into -1, which then fails the range test.
    const int index = static_cast<int>(wParam);
    const bool inRange = index >= 0 && index < static_cast<int>(m_items.size());
    switch (message) {
    case TCM_GETITEMCOUNT:
        return static_cast<LRESULT>(m_items.size());
    case TCM_INSERTITEM:
        // The index goes in unchecked because Insert clamps it.
        return lParam ? Insert(index, *reinterpret_cast<const TCITEM*>(lParam)) : -1;
    case TCM_GETITEM:
        return inRange && lParam ? Describe(index, *reinterpret_cast<TCITEM*>(lParam)) : FALSE;
    case TCM_SETITEM:
        return inRange && lParam ? Change(index, *reinterpret_cast<const TCITEM*>(lParam)) : FALSE;
    case TCM_DELETEITEM:
        if (!inRange)
            return FALSE;
        m_items.erase(m_items.begin() + index);
        if (m_selected >= static_cast<int>(m_items.size()) || m_selected == index)
            m_selected = m_items.empty() ? -1 : std::min(m_selected, static_cast<int>(m_items.size()) - 1);
        InvalidateWholeWindow(*this);
        return TRUE;
    case TCM_DELETEALLITEMS:
        m_items.clear();
        m_selected = -1;
        InvalidateWholeWindow(*this);
        return TRUE;
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
        return m_selected;
    case TCM_SETCURSEL:
    // Selection and focus share one index here, so either message moves both. The parent is not
    // notified.
    case TCM_SETCURFOCUS: {
        const int previous = m_selected;
        if (!inRange)
            return -1;
        m_selected = index;
        InvalidateWholeWindow(*this);
        return previous;
    }
    case TCM_GETITEMRECT: {
        if (!inRange || !lParam)
            return FALSE;
        const QRect r = ItemRect(index);
        *reinterpret_cast<RECT*>(lParam) = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return TRUE;
    }
    case TCM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return 0;
        // The page starts below the gap, the row and the frame. With a row height of 20 this is
        // 24, so {0, 0, 200, 100} becomes {2, 24, 198, 98}; a non-zero wParam turns that back into
        // the first rectangle.
        const int top = RowHeight() + 2 * kFrame;
        const int sign = wParam ? -1 : 1;
        *rect = RECT{rect->left + sign * kFrame, rect->top + sign * top, rect->right - sign * kFrame, rect->bottom - sign * kFrame};
        return 0;
    }
    case TCM_SETITEMSIZE: {
        const LRESULT previous = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(m_itemSize.width()), static_cast<WORD>(m_itemSize.height())));
        // A width or height of 0 is allowed and hands that measure back to the font and padding.
        m_itemSize = QSize(static_cast<short>(LOWORD(static_cast<DWORD>(lParam))), static_cast<short>(HIWORD(static_cast<DWORD>(lParam))));
        InvalidateWholeWindow(*this);
        return previous;
    }
    case TCM_SETPADDING:
        m_padding = QSize(static_cast<short>(LOWORD(static_cast<DWORD>(lParam))), static_cast<short>(HIWORD(static_cast<DWORD>(lParam))));
        InvalidateWholeWindow(*this);
        return 0;
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        const int hit = HitTest(QPoint(info->pt.x, info->pt.y));
        info->flags = hit < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
        return hit;
    }
    case TCM_GETROWCOUNT:
        return 1;
    case TCM_GETIMAGELIST:
    case TCM_SETIMAGELIST:
        return 0;
    case WM_LBUTTONDOWN:
        TakeClickFocus(*this);
        // A click beside the tabs gives -1, which Choose ignores.
        Choose(HitTest(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_LEFT || wParam == VK_RIGHT) {
            // std::clamp needs its upper bound not below the lower one, which an empty list would
            // break. At either end the clamped index equals the selection, so Choose does nothing
            // and the keys do not wrap round.
            if (!m_items.empty())
                Choose(std::clamp(m_selected + (wParam == VK_LEFT ? -1 : 1), 0, static_cast<int>(m_items.size()) - 1));
            return 0;
        }
        break;
    case WM_SETFONT:
        WindowHost::ClassProc(message, wParam, lParam);
        // Tab widths and the row height may depend on the font.
        InvalidateWholeWindow(*this);
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Reports the erasing as done, since Paint covers the background itself.
        return TRUE;
    default:
        break;
    }
    return WindowHost::ClassProc(message, wParam, lParam);
}

int TabWidget::RowHeight() const
{
    // Without a set height, a font 13 pixels high with a vertical padding of 3 gives 19.
    return m_itemSize.height() > 0 ? m_itemSize.height() : fontMetrics().height() + 2 * m_padding.height();
}

// The tabs stand in one row from the left; fixed-width and owner-drawn tabs
// take the width SetItemSize gave, the others their text's.
QRect TabWidget::ItemRect(int index) const
{
    // The style alone is not enough: until a positive width is set, such tabs are measured by
    // their text too.
    const bool fixedWidth = (WindowHost::style & (TCS_FIXEDWIDTH | TCS_OWNERDRAWFIXED)) && m_itemSize.width() > 0;
    // Widths add up from the left: with a fixed width of 80, tab 2 starts at 2 + 80 + 80 = 162.
    int x = kFrame;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const int width = fixedWidth ? m_itemSize.width()
                                     : fontMetrics().horizontalAdvance(QString::fromUtf8(m_items[i].text.c_str())) +
                                           2 * m_padding.width();
        if (i == index)
            return QRect(x, kFrame, width, RowHeight());
        x += width;
    }
    // The empty rectangle for an unknown index contains no point.
    return QRect();
}

int TabWidget::HitTest(QPoint point) const
{
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
        if (ItemRect(i).contains(point))
            return i;
    return -1;
}

// The user's way to select a tab: ask the parent, switch, then tell it. Choosing the current tab
// again sends nothing.
void TabWidget::Choose(int index)
{
    if (index < 0 || index == m_selected)
        return;
    NMHDR header{};
    // The parent may refuse with a non-zero answer, or close this window while handling the
    // question; the members must not be touched after that.
    if (NotifyParent(*this, header, TCN_SELCHANGING) != 0 || !IsLive())
        return;
    // Set before the second notification, so a parent that calls GetCurSel in its handler gets the
    // new tab.
    m_selected = index;
    InvalidateWholeWindow(*this);
    NMHDR changed{};
    // This stays last: no member is used after the parent has run its handler.
    NotifyParent(*this, changed, TCN_SELCHANGE);
}

// The fields the record's mask names.
void TabWidget::Fill(Item& target, const TCITEM& item)
{
    // Fields outside the mask keep their values, which lets Change update the text without losing
    // the data.
    if (item.mask & TCIF_TEXT)
        target.text = item.pszText ? item.pszText : "";
    if (item.mask & TCIF_IMAGE)
        target.image = item.iImage;
    if (item.mask & TCIF_PARAM)
        target.data = item.lParam;
}

LRESULT TabWidget::Insert(int index, const TCITEM& item)
{
    Item added;
    Fill(added, item);
    // With three tabs, an index of 99 appends at 3 and a negative one inserts at 0.
    index = std::clamp(index, 0, static_cast<int>(m_items.size()));
    m_items.insert(m_items.begin() + index, added);
    // The first tab becomes the selected one without a notification. Later, the selection follows
    // its tab: if tab 1 is selected and one is inserted at 0, the selection becomes 2.
    if (m_selected < 0)
        m_selected = 0;
    else if (m_selected >= index)
        ++m_selected;
    InvalidateWholeWindow(*this);
    return index;
}

LRESULT TabWidget::Describe(int index, TCITEM& item) const
{
    const Item& source = m_items[static_cast<size_t>(index)];
    if ((item.mask & TCIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        // One place is kept for the terminator: "General" read with a cchTextMax of 4 gives "Gen".
        // The text is copied, so the caller never holds a pointer into the list.
        const size_t length = std::min(static_cast<size_t>(source.text.GetLength()), static_cast<size_t>(item.cchTextMax - 1));
        std::memcpy(item.pszText, source.text.c_str(), length);
        item.pszText[length] = '\0';
    }
    if (item.mask & TCIF_IMAGE)
        item.iImage = source.image;
    if (item.mask & TCIF_PARAM)
        item.lParam = source.data;
    return TRUE;
}

LRESULT TabWidget::Change(int index, const TCITEM& item)
{
    Fill(m_items[static_cast<size_t>(index)], item);
    InvalidateWholeWindow(*this);
    return TRUE;
}

void TabWidget::Paint()
{
    ScopedWindowDC paint(Handle(), true);
    CDC* dc = paint.Object();
    if (!dc)
        return;
    const RECT client{0, 0, width(), height()};
    dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    // The page frame is drawn before the tabs because the selected tab reaches into it. With a row
    // height of 20, the tabs span 2 to 22 and the frame starts at 22, while the selected tab
    // extends to 24.
    const int pageTop = RowHeight() + kFrame;
    dc->Draw3dRect(0, pageTop, width(), height() - pageTop, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    if (CFont* font = WindowFontObject(*this))
        dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const QRect r = ItemRect(i);
        RECT item{r.left(), r.top(), r.left() + r.width(), r.top() + r.height() + (i == m_selected ? kFrame : 0)};
        if (WindowHost::style & TCS_OWNERDRAWFIXED) {
            // The record lives on the stack, which is enough because SendMessage returns only
            // after the parent has handled it. The tab's own data travels in the last field.
            DRAWITEMSTRUCT record{ODT_TAB, static_cast<UINT>(id), static_cast<UINT>(i), ODA_DRAWENTIRE,
                                  i == m_selected ? ODS_SELECTED : 0u, Handle(), paint.Handle(), item,
                                  static_cast<UINT_PTR>(m_items[static_cast<size_t>(i)].data)};
            if (const HWND parent = GetParent(Handle()))
                SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&record));
            // An owner-drawn tab gets no standard edge or text, even if there is no parent to draw
            // it.
            continue;
        }
        dc->Draw3dRect(&item, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        dc->DrawText(m_items[static_cast<size_t>(i)].text, &item, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// Ties the class name that CTabCtrl::Create asks for to its two halves: the widget that holds the
// state and the CTabCtrl object that sends it messages.
WindowClass TabWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "SysTabControl32";
    windowClass.style = CS_DBLCLKS;
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new TabWidget(parent); };
    windowClass.makeObject = [] { return std::make_unique<CTabCtrl>(); };
    return windowClass;
}
