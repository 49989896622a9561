/*
 * Implements the combo box window on top of QComboBox. ComboBoxWindowClass supplies the factories,
 * ClassProc turns CB_ messages into Qt calls, and Qt's signals and popup calls go back to the
 * parent as CBN_ notifications. Text crosses the message interface as UTF-8. The window keeps its
 * closed height, while a larger height given to it is remembered for the dropped list.
 */
#include "platform/ui/ComboWidget.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cstring>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlNotify.h"

namespace {

QString ToQt(LPARAM text)
{
    return QString::fromUtf8(text ? reinterpret_cast<const char*>(text) : "");
}

// The result is UTF-8, so the lengths reported to callers count bytes: a single é counts as 2.
CString FromQt(const QString& text)
{
    return CString(text.toUtf8().toStdString());
}

// The edit of a drop-down combo is a part of the combo, not a window of its
// own: a press on it gives the combo the focus, as a press on the edit window
// of the system's combo does.
class EditPartFocus : public QObject {
public:
    // The edit field is passed as parent and so deletes the filter; the field itself is a child of
    // the combo, which keeps the reference valid.
    EditPartFocus(ComboWidget& combo, QObject* parent) : QObject(parent), m_combo(combo) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends a double click in place of the second press, so both types are checked.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                TakeClickFocus(m_combo);
        // The event is passed on, so the field still handles the press itself, for example to
        // place its caret.
        return QObject::eventFilter(watched, event);
    }

private:
    ComboWidget& m_combo;
};

}  // namespace

ComboWidget::ComboWidget(QWidget* parent, bool editable) : HostedWidget<QComboBox>(parent)
{
    setEditable(editable);
    // Otherwise Qt would add the typed text to the list when the user presses Enter.
    setInsertPolicy(QComboBox::NoInsert);
    // The user's choice only; the program's SetCurSel notifies nobody.
    QObject::connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
        // The parent's handler may destroy this window, so IsLive is asked before anything more is
        // sent.
        NotifyParent(*this, CBN_SELCHANGE);
        if (IsLive())
            NotifyParent(*this, CBN_SELENDOK);
    });
    // A combo that is not editable has no line edit and skips this part.
    if (QLineEdit* field = lineEdit()) {
        field->installEventFilter(new EditPartFocus(*this, field));
        // Unlike textChanged, textEdited stays silent when the program sets the text, so SetText
        // does not notify the parent.
        QObject::connect(field, &QLineEdit::textEdited, this, [this] {
            NotifyParent(*this, CBN_EDITUPDATE);
            if (IsLive())
                NotifyParent(*this, CBN_EDITCHANGE);
        });
    }
}

LRESULT ComboWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Meaningful only for the messages that carry an index in wParam.
    const int index = static_cast<int>(wParam);
    switch (message) {
    case CB_ADDSTRING:
        return Insert((WindowHost::style & CBS_SORT) ? -2 : -1, ToQt(lParam));
    case CB_INSERTSTRING:
        return Insert(index, ToQt(lParam));
    case CB_DELETESTRING:
        if (index < 0 || index >= count())
            return CB_ERR;
        removeItem(index);
        return count();
    case CB_RESETCONTENT:
        clear();
        return 0;
    case CB_GETCOUNT:
        return count();
    case CB_GETCURSEL:
        return currentIndex();
    case CB_SETCURSEL:
        // Qt takes -1 as no selection, so a bad index clears the selection besides returning
        // CB_ERR.
        setCurrentIndex(index >= 0 && index < count() ? index : -1);
        return index >= 0 && index < count() ? index : CB_ERR;
    case CB_GETLBTEXTLEN:
        return index >= 0 && index < count() ? FromQt(itemText(index)).GetLength() : CB_ERR;
    case CB_GETLBTEXT: {
        if (index < 0 || index >= count() || !lParam)
            return CB_ERR;
        const CString text = FromQt(itemText(index));
        // The terminator is copied as well: a text of 5 bytes writes 6.
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), static_cast<size_t>(text.GetLength()) + 1);
        return text.GetLength();
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return Find(index, ToQt(lParam), message == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
        const int found = Find(index, ToQt(lParam), false);
        if (found != CB_ERR)
            setCurrentIndex(found);
        return found;
    }
    case CB_GETITEMDATA:
        // An item that was never given data answers 0, the value of an invalid QVariant.
        return index >= 0 && index < count() ? static_cast<LRESULT>(itemData(index).toULongLong()) : CB_ERR;
    case CB_SETITEMDATA:
        if (index < 0 || index >= count())
            return CB_ERR;
        setItemData(index, QVariant::fromValue(static_cast<qulonglong>(lParam)));
        return 0;
    case CB_SHOWDROPDOWN:
        if (wParam)
            showPopup();
        else
            hidePopup();
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return view() && view()->isVisible() ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
        // The rectangle is in screen coordinates and includes the closed box. With a list height
        // of 120 and a box 24 high, the bottom lies 120 below the top.
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        if (lParam)
            *reinterpret_cast<RECT*>(lParam) =
                RECT{origin.x(), origin.y(), origin.x() + width(), origin.y() + std::max(m_listHeight, height())};
        return TRUE;
    }
    case CB_LIMITTEXT:
        // A limit of 0 becomes the largest int, which in effect means none.
        if (QLineEdit* field = lineEdit())
            field->setMaxLength(wParam ? static_cast<int>(wParam) : 0x7FFFFFFF);
        return TRUE;
    case CB_GETITEMHEIGHT:
        return view() ? view()->sizeHintForRow(0) : fontMetrics().height();
    case CB_SETITEMHEIGHT:
    case CB_SETDROPPEDWIDTH:
        return 0;
    case WM_SIZE:
        KeepClosedHeight();
        return WindowHost::ClassProc(message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The base handles the focus change first; the window may be gone afterwards, so the
        // parent is told only while it is live.
        WindowHost::ClassProc(message, wParam, lParam);
        if (IsLive())
            NotifyParent(*this, message == WM_SETFOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
        return 0;
    default:
        return WindowHost::ClassProc(message, wParam, lParam);
    }
}

// index -1 appends, -2 keeps the list sorted.
int ComboWidget::Insert(int index, const QString& text)
{
    // Equal texts go after those already there: adding b to a, B, c gives index 2.
    if (index == -2) {
        index = 0;
        while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0)
            ++index;
    } else if (index < 0 || index > count()) {
        index = count();
    }
    // Qt selects the first item put into an empty combo and shifts the selection on inserts, so
    // the old one is set again explicitly. With item 2 selected, an insert at 1 makes it 3, while
    // an insert at 5 leaves it at 2.
    const int selected = currentIndex();
    insertItem(index, text);
    // A new item does not become the selection.
    setCurrentIndex(selected >= index && selected >= 0 ? selected + 1 : selected);
    return index;
}

// Searches after startAfter, going round; a prefix (ignoring case) or the whole text.
int ComboWidget::Find(int startAfter, const QString& text, bool exact) const
{
    const int total = count();
    for (int step = 1; step <= total; ++step) {
        // A negative start counts as -1, so the first step looks at item 0. With 4 items and
        // startAfter 2 the order is 3, 0, 1, 2: the starting item comes last. An empty list never
        // gets here, so total is not 0.
        const int i = ((startAfter < 0 ? -1 : startAfter) + step) % total;
        const QString item = itemText(i);
        const bool match = exact ? item.compare(text, Qt::CaseInsensitive) == 0
                                 : item.startsWith(text, Qt::CaseInsensitive);
        if (match)
            return i;
    }
    return CB_ERR;
}

// Called on WM_SIZE: sets the window back to the height Qt prefers for the closed box and keeps a
// larger requested height for the list. The flag m_resizing stops the resize made here from
// starting the same work again.
void ComboWidget::KeepClosedHeight()
{
    const int closed = sizeHint().height();
    if (m_resizing || height() == closed)
        return;
    // The list height only grows, so a later, smaller size does not lose the one asked for before.
    m_listHeight = std::max(m_listHeight, height());
    m_resizing = true;
    resize(width(), closed);
    m_resizing = false;
    // With a list height of 200, a closed height of 24 and a font height of 16 this gives 176 / 16
    // = 11 rows. At least one row stays visible even when the list height leaves no room.
    const int rows = fontMetrics().height() > 0 ? (m_listHeight - closed) / fontMetrics().height() : 0;
    setMaxVisibleItems(std::max(rows, 1));
}

CString ComboWidget::Text() const
{
    return FromQt(currentText());
}

void ComboWidget::SetText(const CString& text)
{
    WindowHost::SetText(text);
    // Only an editable combo shows the text; in a plain list the selected item stays as it is.
    if (QLineEdit* field = lineEdit())
        field->setText(QString::fromUtf8(text.c_str()));
}

// Overrides Qt's virtual method, so opening by the user and by CB_SHOWDROPDOWN both notify. The
// parent hears of it before the list appears and can still fill it in its handler.
void ComboWidget::showPopup()
{
    NotifyParent(*this, CBN_DROPDOWN);
    QComboBox::showPopup();
}

void ComboWidget::hidePopup()
{
    // The list is closed before the parent is told, so a handler that asks for the dropped state
    // finds it closed.
    QComboBox::hidePopup();
    if (IsLive())
        NotifyParent(*this, CBN_CLOSEUP);
}

WindowClass ComboBoxWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "ComboBox";
    windowClass.style = CS_DBLCLKS;
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT& cs) -> WindowHost* {
        // The low two bits of the style hold the kind of combo. CBS_DROPDOWNLIST is 3, so a style
        // ending in 3 makes a plain list and one ending in 2 an editable combo.
        return new ComboWidget(parent, (static_cast<DWORD>(cs.style) & 3) != CBS_DROPDOWNLIST);
    };
    windowClass.makeObject = [] { return std::make_unique<CComboBox>(); };
    return windowClass;
}
