/*
 * Implements the edit control over Qt's line edit and plain text edit, and describes the "Edit"
 * window class that picks between them by style. Signals connected in the constructors report
 * changes to NoteUserEdit, which must stay quiet when the program sets the text: the line edit
 * gets this from the signal it listens to, the text edit from programmaticChange. ApplyEditStyle
 * maps the style bits to Qt properties and may run again after a style change.
 */
#include "platform/ui/EditWidgets.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QValidator>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TextOffsets.h"

namespace {

// Refuses a change that takes the text beyond the edit's byte limit (typing
// is checked before this; pasting is caught here).
class ByteLimitValidator : public QValidator {
public:
    // Keeps a reference to the edit, so a changed limit counts from the next check on. The parent
    // owns the validator and deletes it.
    explicit ByteLimitValidator(const EditAccess& edit, QObject* parent) : QValidator(parent), m_edit(edit) {}
    State validate(QString& input, int&) const override
    {
        // A text of exactly the limit still passes: a limit of 4 takes two double-byte characters
        // and nothing more.
        return Gbk936Length(input) <= m_edit.limit ? Acceptable : Invalid;
    }

private:
    const EditAccess& m_edit;
};

bool HasBorder(const WindowHost& host)
{
    return (host.style & WS_BORDER) || (host.exStyle & WS_EX_CLIENTEDGE);
}


Qt::Alignment EditAlignment(DWORD style)
{
    // Centring wins when both bits are set; left is the answer when neither is.
    if (style & ES_CENTER)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (style & ES_RIGHT)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

UINT EditDialogCode(const WindowHost& host)
{
    UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // With DLGC_WANTALLKEYS the edit claims Enter too, which a dialog otherwise gives to its
    // default button.
    if ((host.style & ES_MULTILINE) && (host.style & ES_WANTRETURN))
        code |= DLGC_WANTALLKEYS;
    return code;
}

UINT EditColorRequest(const WindowHost& host)
{
    const bool still = (host.style & ES_READONLY) || !host.Widget()->isEnabled();
    return still ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
}

LineEditWidget::LineEditWidget(QWidget* parent) : EditWidget(parent)
{
    classCursor = QCursor(Qt::IBeamCursor);
    // Qt's own maximum counts UTF-16 units and starts at 32767, so it is raised out of the way and
    // the validator alone enforces the byte limit.
    setMaxLength(0x7FFFFFFF);
    setValidator(new ByteLimitValidator(*this, this));
    // textEdited is not emitted for setText, so SetText and SetContent need no guard here.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] { NoteUserEdit(*this, *this); });
}





void LineEditWidget::ApplyEditStyle(DWORD editStyle)
{
    setReadOnly(editStyle & ES_READONLY);
    setEchoMode((editStyle & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
    setAlignment(EditAlignment(editStyle));
    setFrame(HasBorder(*this));
}

CString LineEditWidget::Text() const
{
    return CString(text().toUtf8().toStdString());
}

void LineEditWidget::SetText(const CString& value)
{
    // Text the program sets clears the modify flag and notifies nobody.
    setText(QString::fromUtf8(value.c_str()));
}

int LineEditWidget::SelectionStart() const
{
    // Qt reports -1 as the selection start when nothing is selected, so the cursor position stands
    // in.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int LineEditWidget::SelectionEnd() const
{
    return hasSelectedText() ? selectionEnd() : cursorPosition();
}

TextEditWidget::TextEditWidget(QWidget* parent) : EditWidget(parent)
{
    classCursor = QCursor(Qt::IBeamCursor);
    // contentsChanged also fires for changes made by the program, so these have to raise
    // programmaticChange first.
    QObject::connect(document(), &QTextDocument::contentsChanged, this, [this] { NoteUserEdit(*this, *this); });
}





void TextEditWidget::ApplyEditStyle(DWORD editStyle)
{
    setReadOnly(editStyle & ES_READONLY);
    // Wrapping changes only the display: the line methods count text blocks, so a wrapped line
    // remains one line.
    setLineWrapMode((editStyle & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    setFrameShape(HasBorder(*this) ? QFrame::StyledPanel : QFrame::NoFrame);
    setVerticalScrollBarPolicy((editStyle & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((editStyle & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

CString TextEditWidget::Text() const
{
    // Lines end in CR LF, as the program writes and reads them.
    return CString(toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8().toStdString());
}

void TextEditWidget::SetText(const CString& value)
{
    // Reducing CR LF to LF keeps Text() from doubling the CR when it puts the pairs back.
    SetContent(QString::fromUtf8(value.c_str()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void TextEditWidget::SetContent(const QString& text)
{
    // setPlainText signals before it returns, so the guard has to surround it.
    programmaticChange = true;
    setPlainText(text);
    programmaticChange = false;
    m_modified = false;
}

void TextEditWidget::Select(int start, int end)
{
    // textCursor() returns a copy, so nothing shows until setTextCursor. The first setPosition
    // also moves the anchor, and KeepAnchor then stretches the selection to the end.
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int TextEditWidget::LineOfPosition(int position) const
{
    // Blocks count from 0: in "ab\ncd" position 4 lies in block 1, which starts at position 3.
    return document()->findBlock(position).blockNumber();
}

int TextEditWidget::LineStart(int line) const
{
    return document()->findBlockByNumber(line).position();
}

QString TextEditWidget::LineText(int line) const
{
    return document()->findBlockByNumber(line).text();
}

int TextEditWidget::FirstVisibleLine() const
{
    return firstVisibleBlock().blockNumber();
}

void TextEditWidget::ScrollLines(int lines)
{
    QScrollBar* bar = verticalScrollBar();
    // The bar counts in lines and setValue keeps to its range, so scrolling too far stops at the
    // first or last position.
    bar->setValue(bar->value() + lines);
}

WindowClass EditWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "Edit";
    // Without this style the window would get the second press of a double click as a plain
    // button-down.
    windowClass.style = CS_DBLCLKS;
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT& cs) -> WindowHost* {
        // The style at creation settles the widget for good; setting ES_MULTILINE later does not
        // exchange it.
        if (static_cast<DWORD>(cs.style) & ES_MULTILINE)
            return new TextEditWidget(parent);
        return new LineEditWidget(parent);
    };
    windowClass.makeObject = [] { return std::make_unique<CEdit>(); };
    return windowClass;
}
