/*
 * Builds the report list view on QTableWidget and answers the LVM_ and HDM_ messages from Qt's
 * table, selection and header models. ListViewWidget::ClassProc turns a message into a table
 * operation; the header is a hosted window of its own, made live from ApplyStyle. In painting,
 * control runs the other way: Qt calls the delegate for a cell, the delegate calls ColorsOf, and
 * that asks the parent by NM_CUSTOMDRAW before the text is drawn. A row's data value sits in its
 * first cell and column alignments in m_alignments. Points and rectangles exchanged with the
 * list's callers are in list coordinates, not the viewport's.
 */
#include "platform/ui/ListViewWidget.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>
#include <cstring>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/ColorQt.h"
#include "platform/ui/ControlNotify.h"
#include "platform/ui/DispatchContext.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowDC.h"

namespace {

// The role under which a row's LPARAM is kept in its column 0 cell, clear of the roles Qt uses
// itself.
constexpr int kDataRole = Qt::UserRole + 1;

Qt::Alignment AlignmentOf(int format)
{
    // Only the low two bits hold the alignment; any other format bits are ignored, and the unused
    // value 3 falls back to left.
    switch (format & 3) {
    case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int FormatOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return LVCFMT_RIGHT;
    if (alignment & Qt::AlignHCenter)
        return LVCFMT_CENTER;
    return LVCFMT_LEFT;
}

QString ToQt(LPCSTR text)
{
    return QString::fromUtf8(text ? text : "");
}

// Copies as UTF-8 and counts bytes, not characters. Without a buffer it only measures, which
// CListCtrl::GetItemText uses for its first call. With one it always terminates: "Status" into a
// size of 4 stores "Sta", puts the zero at index 3 and returns 3.
LRESULT CopyOut(const QString& text, LPSTR buffer, int size)
{
    const QByteArray bytes = text.toUtf8();
    if (!buffer || size <= 0)
        return bytes.size();
    const int length = std::min(static_cast<int>(bytes.size()), size - 1);
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

// Paints each cell in the colours custom drawing gives it.
class CustomDrawDelegate : public QStyledItemDelegate {
public:
    // The list is also the Qt parent, so it deletes the delegate; the reference therefore cannot
    // outlive the list.
    explicit CustomDrawDelegate(ListViewWidget& list) : QStyledItemDelegate(&list), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The option is const and shared with the caller, so the text colour is set on a copy.
        QStyleOptionViewItem cell = option;
        const ListViewWidget::CellColors colors = m_list.ColorsOf(index.row(), index.column(), option.rect);
        const bool selected = option.state & QStyle::State_Selected;
        // Selected rows keep the highlight the style draws. An invalid colour stands for CLR_NONE
        // and lets the list's own background show.
        if (!selected && colors.background.isValid())
            painter->fillRect(option.rect, colors.background);
        cell.palette.setColor(QPalette::Text, colors.text);
        // The base class draws the text last, on top of the fill.
        QStyledItemDelegate::paint(painter, cell, index);
    }

private:
    ListViewWidget& m_list;
};

}  // namespace

HeaderWidget::HeaderWidget(QWidget* parent) : HostedScrollArea<QHeaderView>(Qt::Horizontal, parent) {}

// Finds the column whose right edge lies within 4 pixels of the point, scrolling included. With
// widths of 100 and 60 the edges are 100 and 160: x = 97 gives column 0, x = 105 gives -1. Where
// edges nearly coincide, the leftmost column wins.
int HeaderWidget::DividerAt(QPoint point) const
{
    for (int i = 0; i < count(); ++i) {
        const int edge = sectionViewportPosition(i) + sectionSize(i);
        if (std::abs(point.x() - edge) <= 4)
            return i;
    }
    return -1;
}

LRESULT HeaderWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case HDM_GETITEMCOUNT:
        return count();
    case HDM_GETITEM: {
        auto* item = reinterpret_cast<HDITEM*>(lParam);
        const int index = static_cast<int>(wParam);
        if (!item || index < 0 || index >= count())
            return FALSE;
        // Only the fields named in the mask are written; the rest of the caller's record stays as
        // it was.
        if (item->mask & HDI_WIDTH)
            item->cxy = sectionSize(index);
        if (item->mask & HDI_TEXT)
            CopyOut(model()->headerData(index, Qt::Horizontal).toString(), item->pszText, item->cchTextMax);
        if (item->mask & HDI_FORMAT)
            item->fmt = FormatOf(Qt::Alignment(model()->headerData(index, Qt::Horizontal, Qt::TextAlignmentRole).toInt()));
        return TRUE;
    }
    case HDM_SETITEM: {
        auto* item = reinterpret_cast<HDITEM*>(lParam);
        const int index = static_cast<int>(wParam);
        if (!item || index < 0 || index >= count())
            return FALSE;
        if (item->mask & HDI_WIDTH)
            resizeSection(index, item->cxy);
        if (item->mask & HDI_TEXT)
            model()->setHeaderData(index, Qt::Horizontal, ToQt(item->pszText));
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // Dragging (or double-clicking) a divider resizes a column, unless the list keeps it.
        const int divider = DividerAt(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        if (divider >= 0) {
            // Both records live on the stack, which is enough because NotifyParent waits for the
            // answer.
            HDITEM width{};
            width.mask = HDI_WIDTH;
            width.cxy = sectionSize(divider);
            NMHEADER header{};
            header.iItem = divider;
            header.pitem = &width;
            // A non-zero answer swallows the press here, so QHeaderView never begins to resize.
            // Otherwise the message goes on to the base class below.
            if (NotifyParent(*this, header.hdr, HDN_BEGINTRACKA) != 0)
                return 0;
        }
        break;
    }
    default:
        break;
    }
    return WindowHost::ClassProc(message, wParam, lParam);
}

ListViewWidget::ListViewWidget(QWidget* parent)
    : HostedScrollArea<QTableWidget>(parent),
      m_header(new HeaderWidget(this)),
      m_background(GetSysColor(COLOR_WINDOW)),
      m_text(GetSysColor(COLOR_WINDOWTEXT)),
      m_textBackground(GetSysColor(COLOR_WINDOW))
{
    // The table takes over the header and deletes it, so m_header is only a borrowed pointer.
    setHorizontalHeader(m_header);
    m_header->setSectionsClickable(true);
    m_header->setHighlightSections(false);
    m_header->setStretchLastSection(false);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    // setItemDelegate does not take ownership; the delegate's own Qt parent does.
    setItemDelegate(new CustomDrawDelegate(*this));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

// Runs at WM_CREATE and again whenever the extended style changes, so each step must bear
// repeating.
void ListViewWidget::ApplyStyle()
{
    WindowHost::ApplyStyle();
    // The header is a window of its own, the list's child.
    if (IsLive() && !m_header->IsLive()) {
        // The IsLive test makes this happen once. It waits until the list itself is live, since
        // the header is registered as the child of an existing window.
        m_header->Register();
        m_header->WindowHost::style = WS_CHILD | WS_VISIBLE;
        m_header->SetClassName("SysHeader32");
        m_header->AdoptOwnObject(std::make_unique<CHeaderCtrl>());
    }
    setSelectionMode((WindowHost::style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                         : QAbstractItemView::ExtendedSelection);
    m_header->setVisible(!(WindowHost::style & LVS_NOCOLUMNHEADER));
    setShowGrid(m_extendedStyle & LVS_EX_GRIDLINES);
    ApplyColors();
}

void ListViewWidget::ApplyColors()
{
    QPalette colors = palette();
    // The palette carries the list's background and text colour. The text background is not in it:
    // ColorsOf reads that at paint time, so the viewport has to be repainted even when the palette
    // comes out the same.
    colors.setColor(QPalette::Base, ToQColor(m_background));
    colors.setColor(QPalette::Text, ToQColor(m_text));
    setPalette(colors);
    viewport()->update();
}

// QTableWidget leaves cells null until something is stored in them. This makes the missing one on
// demand with its column's alignment, or left where m_alignments has no entry; the table then owns
// it. Callers must pass a row and column that exist, or the new cell finds no place in the table.
QTableWidgetItem* ListViewWidget::Cell(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(column < static_cast<int>(m_alignments.size()) ? m_alignments[static_cast<size_t>(column)]
                                                                              : Qt::AlignLeft | Qt::AlignVCenter);
        setItem(row, column, cell);
    }
    return cell;
}

LRESULT ListViewWidget::InsertColumn(int index, const LVCOLUMN& column)
{
    // An index past the end appends and a negative one inserts in front; the answer tells the
    // position really used.
    index = std::clamp(index, 0, columnCount());
    insertColumn(index);
    const Qt::Alignment alignment = AlignmentOf((column.mask & LVCF_FMT) ? column.fmt : LVCFMT_LEFT);
    // Inserted at the same position as the table's column, so that later cells look up the right
    // alignment.
    m_alignments.insert(m_alignments.begin() + index, alignment);
    auto* heading = new QTableWidgetItem((column.mask & LVCF_TEXT) ? ToQt(column.pszText) : QString());
    heading->setTextAlignment(alignment);
    setHorizontalHeaderItem(index, heading);
    if ((column.mask & LVCF_WIDTH) && column.cx >= 0)
        setColumnWidth(index, column.cx);
    for (int row = 0; row < rowCount(); ++row)
        if (QTableWidgetItem* cell = item(row, index))
            cell->setTextAlignment(alignment);
    return index;
}

LRESULT ListViewWidget::InsertRow(const LVITEM& source)
{
    const int row = std::clamp(source.iItem, 0, rowCount());
    insertRow(row);
    // Text and data need a cell in column 0, so a list without columns gets one here before the
    // first cell is made.
    if (columnCount() == 0)
        setColumnCount(1);
    QTableWidgetItem* first = Cell(row, 0);
    if (source.mask & LVIF_TEXT)
        first->setText(ToQt(source.pszText));
    if (source.mask & LVIF_PARAM)
        first->setData(kDataRole, QVariant::fromValue(static_cast<qlonglong>(source.lParam)));
    // Comes last, because selecting needs the row and at least one column to exist.
    if (source.mask & LVIF_STATE)
        SetRowState(row, source.state, source.stateMask);
    return row;
}

LRESULT ListViewWidget::SetCellText(int row, const LVITEM& source)
{
    // The mask is not consulted: the text is always set, and a null pointer empties the cell.
    if (row < 0 || row >= rowCount() || source.iSubItem < 0 || source.iSubItem >= columnCount())
        return FALSE;
    Cell(row, source.iSubItem)->setText(ToQt(source.pszText));
    return TRUE;
}

LRESULT ListViewWidget::GetCellText(int row, LVITEM& target) const
{
    // Does not create cells, as the method is const; a missing cell, row or column reads as empty
    // text.
    const QTableWidgetItem* cell = row >= 0 && row < rowCount() ? item(row, target.iSubItem) : nullptr;
    return CopyOut(cell ? cell->text() : QString(), target.pszText, target.cchTextMax);
}

LRESULT ListViewWidget::SetRowState(int row, UINT state, UINT mask)
{
    // A negative row means the whole list, as in SetItemState(-1, ...). In an empty list the range
    // is 0 to -1, so the loop does not run and the answer is still TRUE.
    const int first = row < 0 ? 0 : row;
    const int last = row < 0 ? rowCount() - 1 : row;
    if (row >= rowCount())
        return FALSE;
    for (int r = first; r <= last; ++r) {
        if (mask & LVIS_SELECTED) {
            // Spans all columns, since isRowSelected and selectedRows count a row only when it is
            // selected right across.
            const QItemSelection cells(model()->index(r, 0), model()->index(r, std::max(0, columnCount() - 1)));
            selectionModel()->select(cells, (state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
        }
        // Focus can only be moved to a row, not taken away; NoUpdate keeps the current index
        // change from touching the selection.
        if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
            selectionModel()->setCurrentIndex(model()->index(r, 0), QItemSelectionModel::NoUpdate);
    }
    return TRUE;
}

LRESULT ListViewWidget::NextItem(int start, UINT flags) const
{
    // The search begins after start, so -1 includes row 0. Rows failing a requested flag are
    // skipped; with no flags the very next row is the answer, and -1 marks the end.
    for (int row = start + 1; row < rowCount(); ++row) {
        if ((flags & LVNI_SELECTED) && !selectionModel()->isRowSelected(row, QModelIndex()))
            continue;
        if ((flags & LVNI_FOCUSED) && currentRow() != row)
            continue;
        return row;
    }
    return -1;
}

int ListViewWidget::RowAt(QPoint point) const
{
    // The point counts from the list's corner and includes the header, while rowAt expects
    // viewport coordinates. Under a 24-pixel header, unscrolled and with rows of 20, y = 50
    // becomes 26, which is row 1.
    return rowAt(viewport()->mapFrom(this, point).y());
}

// Plays the custom drawing dialogue for a single cell and returns its colours. The full sequence
// runs anew for each cell painted, so the parent sees CDDS_PREPAINT once per cell rather than once
// per paint, and its handler should be quick.
ListViewWidget::CellColors ListViewWidget::ColorsOf(int row, int column, const QRect& cell)
{
    CellColors colors{ToQColor(m_text), m_textBackground == CLR_NONE ? QColor() : ToQColor(m_textBackground)};
    ScopedWindowDC dc(Handle(), false);
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.hdc = dc.Handle();
    const QRect area(viewport()->mapTo(this, cell.topLeft()), cell.size());
    draw.nmcd.rc = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    // Without this bit the parent wants no part in the items, and the list's own colours stand.
    if (!(NotifyParent(*this, draw.nmcd.hdr, NM_CUSTOMDRAW) & CDRF_NOTIFYITEMDRAW))
        return colors;
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
    // Filled in before asking, so a handler that changes just one colour leaves the other at the
    // list's value.
    draw.clrText = m_text;
    draw.clrTextBk = m_textBackground;
    LRESULT answer = NotifyParent(*this, draw.nmcd.hdr, NM_CUSTOMDRAW);
    // The same record is sent again with stage 0x00030001, so colours set for the row carry over
    // to the cell unless the handler changes them.
    if (answer & CDRF_NOTIFYSUBITEMDRAW) {
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        draw.iSubItem = column;
        NotifyParent(*this, draw.nmcd.hdr, NM_CUSTOMDRAW);
    }
    colors.text = ToQColor(draw.clrText);
    colors.background = draw.clrTextBk == CLR_NONE ? QColor() : ToQColor(draw.clrTextBk);
    return colors;
}

void ListViewWidget::Clicked(QPoint point, UINT code)
{
    NMITEMACTIVATE click{};
    click.iItem = RowAt(point);
    click.iSubItem = columnAt(viewport()->mapFrom(this, point).x());
    click.ptAction = POINT{point.x(), point.y()};
    NotifyParent(*this, click.hdr, code);
}

LRESULT ListViewWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam read as a row; the column messages use the same variable for their column index.
    const int row = static_cast<int>(wParam);
    switch (message) {
    case WM_CREATE:
        ApplyStyle();
        return 0;
    case LVM_INSERTCOLUMN:
        return lParam ? InsertColumn(row, *reinterpret_cast<const LVCOLUMN*>(lParam)) : -1;
    case LVM_DELETECOLUMN:
        if (row < 0 || row >= columnCount())
            return FALSE;
        removeColumn(row);
        // Removed together with the column, or the alignments of the columns to its right would
        // shift by one.
        m_alignments.erase(m_alignments.begin() + row);
        return TRUE;
    case LVM_GETCOLUMNWIDTH:
        return row >= 0 && row < columnCount() ? columnWidth(row) : 0;
    case LVM_SETCOLUMNWIDTH:
        if (row < 0 || row >= columnCount())
            return FALSE;
        setColumnWidth(row, static_cast<int>(lParam));
        return TRUE;
    case LVM_INSERTITEM:
        return lParam ? InsertRow(*reinterpret_cast<const LVITEM*>(lParam)) : -1;
    case LVM_SETITEMTEXT:
        return lParam ? SetCellText(row, *reinterpret_cast<const LVITEM*>(lParam)) : FALSE;
    case LVM_GETITEMTEXT:
        return lParam ? GetCellText(row, *reinterpret_cast<LVITEM*>(lParam)) : 0;
    // Takes the row from the record and applies the parts named in the mask. Data and state belong
    // to the whole row, so iSubItem matters for the text only.
    case LVM_SETITEM: {
        const auto* source = reinterpret_cast<const LVITEM*>(lParam);
        if (!source || source->iItem < 0 || source->iItem >= rowCount())
            return FALSE;
        if (source->mask & LVIF_TEXT)
            SetCellText(source->iItem, *source);
        if (source->mask & LVIF_PARAM)
            Cell(source->iItem, 0)->setData(kDataRole, QVariant::fromValue(static_cast<qlonglong>(source->lParam)));
        if (source->mask & LVIF_STATE)
            SetRowState(source->iItem, source->state, source->stateMask);
        return TRUE;
    }
    case LVM_GETITEM: {
        auto* target = reinterpret_cast<LVITEM*>(lParam);
        if (!target || target->iItem < 0 || target->iItem >= rowCount())
            return FALSE;
        if (target->mask & LVIF_TEXT)
            GetCellText(target->iItem, *target);
        // A cell without stored data gives an invalid variant, which converts to 0.
        if (target->mask & LVIF_PARAM)
            target->lParam = static_cast<LPARAM>(Cell(target->iItem, 0)->data(kDataRole).toLongLong());
        return TRUE;
    }
    case LVM_GETITEMCOUNT:
        return rowCount();
    case LVM_DELETEITEM:
        if (row < 0 || row >= rowCount())
            return FALSE;
        removeRow(row);
        return TRUE;
    case LVM_DELETEALLITEMS:
        // Removes the rows but keeps the columns and their headings.
        setRowCount(0);
        return TRUE;
    case LVM_GETNEXTITEM:
        return NextItem(row, static_cast<UINT>(lParam));
    case LVM_SETITEMSTATE:
        return lParam ? SetRowState(row, reinterpret_cast<const LVITEM*>(lParam)->state,
                                    reinterpret_cast<const LVITEM*>(lParam)->stateMask)
                      : FALSE;
    case LVM_GETITEMSTATE:
        // Answers only the bits asked for in lParam: a selected row without focus, asked for both,
        // gives LVIS_SELECTED.
        return ((lParam & LVIS_SELECTED) && selectionModel()->isRowSelected(row, QModelIndex()) ? LVIS_SELECTED : 0) |
               ((lParam & LVIS_FOCUSED) && currentRow() == row ? LVIS_FOCUSED : 0);
    case LVM_GETSELECTEDCOUNT:
        return static_cast<LRESULT>(selectionModel()->selectedRows().size());
    case LVM_GETSELECTIONMARK:
        return m_selectionMark;
    case LVM_SETSELECTIONMARK:
        // Stores the new mark and answers the old one.
        return std::exchange(m_selectionMark, static_cast<int>(lParam));
    case LVM_ENSUREVISIBLE:
        // scrollToItem needs a real cell, so Cell makes one if the row is still empty; that is
        // possible only when a column exists.
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            scrollToItem(Cell(row, 0));
        return TRUE;
    case LVM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect || row < 0 || row >= rowCount())
            return FALSE;
        // Uniting the first and last cells gives the whole row, which is then moved from viewport
        // to list coordinates.
        const QRect first = visualRect(model()->index(row, 0));
        const QRect last = visualRect(model()->index(row, std::max(0, columnCount() - 1)));
        const QRect bounds(viewport()->mapTo(this, first.united(last).topLeft()), first.united(last).size());
        *rect = RECT{bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
        return TRUE;
    }
    case LVM_HITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        info->iItem = RowAt(QPoint(info->pt.x, info->pt.y));
        info->flags = info->iItem < 0 ? LVHT_NOWHERE : LVHT_ONITEM;
        return info->iItem;
    }
    case LVM_GETTOPINDEX:
        // rowAt gives -1 in an empty list; callers get 0 instead.
        return std::max(0, rowAt(0));
    case LVM_GETCOUNTPERPAGE:
        // Counts whole rows only: 210 pixels with rows of 20 give 10.
        return viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize());
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(m_header->Handle());
    case LVM_GETBKCOLOR: return m_background;
    case LVM_GETTEXTCOLOR: return m_text;
    case LVM_GETTEXTBKCOLOR: return m_textBackground;
    // The three setters share one body; the message picks the member to assign, and ApplyColors
    // repaints.
    case LVM_SETBKCOLOR:
    case LVM_SETTEXTCOLOR:
    case LVM_SETTEXTBKCOLOR:
        (message == LVM_SETBKCOLOR ? m_background : message == LVM_SETTEXTCOLOR ? m_text : m_textBackground) =
            static_cast<COLORREF>(lParam);
        ApplyColors();
        return TRUE;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD previous = m_extendedStyle;
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        // Bits outside the mask survive. A style of 0x21 with mask 0x01 and a new value of 0
        // becomes 0x20; a wParam of 0 replaces everything.
        m_extendedStyle = (m_extendedStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
        // Puts the new bits into effect at once, such as the grid lines.
        ApplyStyle();
        return previous;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return m_extendedStyle;
    case WM_KEYDOWN: {
        // The parent hears of the key before the list moves its selection.
        NMLVKEYDOWN key{};
        key.wVKey = static_cast<WORD>(wParam);
        NotifyParent(*this, key.hdr, LVN_KEYDOWN);
        // The parent's answer is not looked at: the key goes on to the base class in any case.
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const bool twice = IsDoubleClick(message);
        // Runs first so that the row is already selected when the parent hears of the click.
        // IsLive is asked afterwards, because handling the press may have ended the window.
        WindowHost::ClassProc(message, wParam, lParam);
        if (IsLive())
            Clicked(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)), twice ? NM_DBLCLK : NM_CLICK);
        // The base class has had the message already; breaking out of the switch would deliver it
        // a second time.
        return 0;
    }
    default:
        break;
    }
    return WindowHost::ClassProc(message, wParam, lParam);
}

// Describes the class under the name that CListCtrl::Create asks for, with makeWidget for the Qt
// side and makeObject for the CListCtrl wrapper.
WindowClass ListViewWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "SysListView32";
    windowClass.style = CS_DBLCLKS;
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new ListViewWidget(parent); };
    windowClass.makeObject = [] { return std::make_unique<CListCtrl>(); };
    return windowClass;
}
