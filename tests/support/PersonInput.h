#pragma once
// Input as a person gives it: a click at a window's place on the screen,
// sent to its top-level window so that whatever lies there gets it, and keys
// typed to whatever holds the focus. For test programs that link Qt's test
// library and the window layer.

#include <QApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace person {

inline QWidget* WidgetOf(const CWnd& window)
{
    WindowHost* host = HostFromHandle(window.GetSafeHwnd());
    return host ? host->Widget() : nullptr;
}

inline void LetEventsRun()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// twice: a double click.
inline void ClickOn(const CWnd& window, bool twice = false)
{
    QWidget* widget = WidgetOf(window);
    QWidget* top = widget->window();
    const QPoint where = widget->mapTo(top, widget->rect().center());
    if (twice)
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
    else
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
    LetEventsRun();
}

inline void Type(const char* text)
{
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
    LetEventsRun();
}

inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    LetEventsRun();
}

// A click leaves the caret where it landed: End, Shift+Home take the whole text.
inline void SelectTheText()
{
    Press(Qt::Key_End);
    Press(Qt::Key_Home, Qt::ShiftModifier);
}

inline CString TextOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}

// The edits under the window a person can reach and type into: shown,
// enabled, writable, and the widget under their middle (whether each control
// lies inside its window is the layout walk's business).
inline std::vector<CWnd*> WritableEdits(const CWnd& window)
{
    std::vector<CWnd*> edits;
    std::function<void(const WindowHost&)> walk = [&](const WindowHost& parent) {
        for (WindowHost* child : ChildHosts(parent)) {
            QWidget* widget = child->Widget();
            if (!widget->isVisible())
                continue;
            walk(*child);
            QWidget* top = widget->window();
            QWidget* hit = top->childAt(widget->mapTo(top, widget->rect().center()));
            const bool reachable = hit == widget || widget->isAncestorOf(hit);
            if (std::string(child->ClassName()) == "Edit" && widget->isEnabled() && !(child->style & ES_READONLY) &&
                reachable)
                edits.push_back(CWnd::FromHandle(child->Handle()));
        }
    };
    if (WindowHost* host = HostFromHandle(window.GetSafeHwnd()))
        walk(*host);
    return edits;
}

// Clicks each writable edit, takes its text and types a digit: the ids of
// those that did not take the focus or the digit.
inline std::vector<int> EditsRefusingTyping(const CWnd& window)
{
    std::vector<int> refusing;
    for (CWnd* edit : WritableEdits(window)) {
        ClickOn(*edit);
        const bool focused = CWnd::GetFocus() == edit;
        if (focused) {
            SelectTheText();
            Type("1");
        }
        if (!focused || TextOf(*edit) != "1")
            refusing.push_back(edit->GetDlgCtrlID());
    }
    return refusing;
}

}  // namespace person
