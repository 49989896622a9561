#pragma once
// The widgets of edit controls: a line edit for single-line edits and a plain
// text edit for ES_MULTILINE ones, behind one class procedure.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/HostedWidget.h"

// What the class procedure needs of either widget (positions are Qt's).
class EditAccess {
public:
    virtual ~EditAccess() = default;
    virtual QString Content() const = 0;
    // Set by the program: not a user change, and the modify flag clears.
    virtual void SetContent(const QString& text) = 0;
    virtual int SelectionStart() const = 0;
    virtual int SelectionEnd() const = 0;
    virtual void Select(int start, int end) = 0;
    virtual void ReplaceSelection(const QString& text) = 0;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual void ApplyEditStyle(DWORD style) = 0;
    virtual int LineCount() const = 0;
    virtual int LineOfPosition(int position) const = 0;
    virtual int LineStart(int line) const = 0;
    virtual QString LineText(int line) const = 0;
    virtual int FirstVisibleLine() const = 0;
    virtual void ScrollLines(int lines) = 0;
    virtual void ScrollToCaret() = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void ClearSelection() = 0;

    int limit = 32767;  // bytes in code page 936
    char passwordChar = 0;
    // Set while the program changes the text: no user change to report.
    bool programmaticChange = false;
};

LRESULT EditClassProc(WindowHost& host, EditAccess& edit, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_GETDLGCODE answer, and the colour request (read-only and disabled
// edits ask as statics do).
UINT EditDialogCode(const WindowHost& host);
UINT EditColorRequest(const WindowHost& host);

// The class side that both widgets share.
template <class QtHost>
class EditWidget : public QtHost, public EditAccess {
public:
    using QtHost::QtHost;
    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return EditClassProc(*this, *this, message, wParam, lParam);
    }
    const char* ClassName() const override { return "Edit"; }
    UINT DialogCode() const override { return EditDialogCode(*this); }
    UINT ColorRequest() const override { return EditColorRequest(*this); }
    bool PaintsItself() const override { return false; }
    bool TakesClickFocus() const override { return true; }
    void ApplyStyle() override
    {
        WindowHost::ApplyStyle();
        ApplyEditStyle(WindowHost::style);
    }
};

class LineEditWidget : public EditWidget<HostedWidget<QLineEdit>> {
public:
    explicit LineEditWidget(QWidget* parent);
    CString Text() const override;
    void SetText(const CString& text) override;

    QString Content() const override { return text(); }
    void SetContent(const QString& text) override { setText(text); }
    int SelectionStart() const override;
    int SelectionEnd() const override;
    void Select(int start, int end) override { setSelection(start, end - start); }
    void ReplaceSelection(const QString& text) override { insert(text); }
    bool Modified() const override { return isModified(); }
    void SetModified(bool modified) override { setModified(modified); }
    void ApplyEditStyle(DWORD style) override;
    int LineCount() const override { return 1; }
    int LineOfPosition(int) const override { return 0; }
    int LineStart(int) const override { return 0; }
    QString LineText(int) const override { return text(); }
    int FirstVisibleLine() const override { return 0; }
    void ScrollLines(int) override {}
    void ScrollToCaret() override {}
    bool CanUndo() const override { return isUndoAvailable(); }
    void Undo() override { undo(); }
    void Cut() override { cut(); }
    void Copy() override { copy(); }
    void Paste() override { paste(); }
    void ClearSelection() override { del(); }
};

class TextEditWidget : public EditWidget<HostedScrollArea<QPlainTextEdit>> {
public:
    explicit TextEditWidget(QWidget* parent);
    CString Text() const override;
    void SetText(const CString& text) override;

    QString Content() const override { return toPlainText(); }
    void SetContent(const QString& text) override;
    int SelectionStart() const override { return textCursor().selectionStart(); }
    int SelectionEnd() const override { return textCursor().selectionEnd(); }
    void Select(int start, int end) override;
    void ReplaceSelection(const QString& text) override { insertPlainText(text); }
    bool Modified() const override { return m_modified; }
    void SetModified(bool modified) override { m_modified = modified; }
    void ApplyEditStyle(DWORD style) override;
    int LineCount() const override { return blockCount(); }
    int LineOfPosition(int position) const override;
    int LineStart(int line) const override;
    QString LineText(int line) const override;
    int FirstVisibleLine() const override;
    void ScrollLines(int lines) override;
    void ScrollToCaret() override { ensureCursorVisible(); }
    bool CanUndo() const override { return document()->isUndoAvailable(); }
    void Undo() override { undo(); }
    void Cut() override { cut(); }
    void Copy() override { copy(); }
    void Paste() override { paste(); }
    void ClearSelection() override { textCursor().removeSelectedText(); }

private:
    bool m_modified = false;
};


// Whether the user's typing of one character may go in (digits only, the limit).
bool EditAcceptsCharacter(const WindowHost& host, const EditAccess& edit, UINT character);
// The user changed the text: the modify flag is set and the parent hears of it.
void NoteUserEdit(WindowHost& host, EditAccess& edit);
