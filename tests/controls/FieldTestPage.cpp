#include "tests/controls/FieldTestPage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>

#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowHost.h"

void FieldTestPage::CreatePage()
{
    CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr);
    ProcessEvents();
}

BOOL FieldTestPage::AddEdit(CEdit& edit, UINT id, int row)
{
    const int top = 10 + 30 * row;
    return edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, top, 200, top + 20), this, id);
}

BOOL FieldTestPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == 0)
        commands.push_back({wParam, lParam});
    return CWnd::OnCommand(wParam, lParam);
}

BOOL FieldTestPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        SetFocus();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

SeenCommand ValueCommandOf(const CWnd& control)
{
    const auto id = static_cast<WORD>(control.GetDlgCtrlID());
    return {MAKEWPARAM(id, 0), static_cast<LPARAM>(HandleNumber(control.GetSafeHwnd()) & 0xFFFF)};
}

void TypeText(CWnd& window, const char* text)
{
    for (const char32_t ch : QString::fromUtf8(text).toUcs4())
        window.SendMessage(WM_CHAR, ch, 1);
}

namespace {

void SendKey(QWidget* widget, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(type, key, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

void PressKey(CWnd& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* widget = window.Host()->Widget();
    const bool control = modifiers & Qt::ControlModifier;
    if (control)
        SendKey(widget, QEvent::KeyPress, Qt::Key_Control, modifiers);
    SendKey(widget, QEvent::KeyPress, key, modifiers);
    SendKey(widget, QEvent::KeyRelease, key, modifiers);
    if (control)
        SendKey(widget, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    ProcessEvents();
}

CString TextOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}
