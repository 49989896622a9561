/*
 * Shows modal message boxes with Qt and translates between Win32 style flags and button ids and
 * their QMessageBox counterparts. Requests from windows, from ownerless calls and from the core
 * hook converge on the global MessageBox, which fills a ModalRequest and hands RunModal a function
 * that shows the real box. While a box runs it sits on a shared stack, through which
 * EndOpenMessageBox can press a button of the innermost one. InstallCoreMessageBox must run before
 * core code can reach these boxes.
 */
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <vector>

#include "platform/core/MessageBoxHook.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/Wnd.h"

namespace {

// Boxes nest because exec runs its own event loop, so the back entry is the innermost. QPointer
// turns null if its box is destroyed.
std::vector<QPointer<QMessageBox>>& OpenBoxes()
{
    static std::vector<QPointer<QMessageBox>> boxes;
    return boxes;
}

struct BoxButton {
    int id;
    QMessageBox::StandardButton button;
};

const BoxButton kAllButtons[] = {
    {IDOK, QMessageBox::Ok},       {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
    {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
    {IDNO, QMessageBox::No},
};

// The order matters: ShowRealBox uses the default-button number as an index into this list. It is
// never empty, since unknown types get OK.
std::vector<BoxButton> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, QMessageBox::Ok}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, QMessageBox::Abort}, {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}};
    case MB_YESNOCANCEL: return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_YESNO: return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}};
    case MB_RETRYCANCEL: return {{IDRETRY, QMessageBox::Retry}, {IDCANCEL, QMessageBox::Cancel}};
    default: return {{IDOK, QMessageBox::Ok}};
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Esc and the close box answer Cancel, or OK when that is the only button;
// a Yes/No box cannot be escaped.
int EscapeAnswer(UINT type)
{
    // 0 stands for no escape answer and matches no button id.
    switch (type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO: return 0;
    case MB_ABORTRETRYIGNORE: return 0;
    default: return IDCANCEL;
    }
}

ModalAnswer ShowRealBox(const ModalRequest& request)
{
    QMessageBox box(IconOf(request.type), QString::fromUtf8(request.caption.c_str()),
                    QString::fromUtf8(request.text.c_str()), QMessageBox::NoButton, ModalOwnerWidget(request.owner));
    ApplyQtDialogFrame(box);
    const std::vector<BoxButton> buttons = ButtonsOf(request.type);
    for (const BoxButton& button : buttons)
        box.addButton(button.button);
    // Bits 8 to 11 hold the zero-based default button, clamped to the last one: 0x0100 picks index
    // 1, while 0x0300 on a Yes/No box gives min(3, 1), so No.
    const size_t defaultIndex = ((request.type & 0x0F00) >> 8);
    box.setDefaultButton(buttons[std::min(defaultIndex, buttons.size() - 1)].button);
    const int escape = EscapeAnswer(request.type);
    for (const BoxButton& button : buttons)
        if (button.id == escape)
            box.setEscapeButton(button.button);
    // The box lives on this stack frame, so its entry must go as soon as exec returns.
    OpenBoxes().push_back(&box);
    const int pressed = box.exec();
    OpenBoxes().pop_back();
    for (const BoxButton& button : buttons)
        if (button.button == pressed)
            return ModalAnswer::Button(button.id);
    // Reached when exec reports none of the listed buttons; without an escape answer the first
    // button counts as pressed.
    return ModalAnswer::Button(escape ? escape : buttons.front().id);
}

}  // namespace

int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    ModalRequest request;
    request.kind = ModalKind::MessageBox;
    request.owner = hWnd;
    request.text = lpText ? lpText : "";
    // Only a null caption gets the title; an empty string stays empty.
    request.caption = lpCaption ? CString(lpCaption) : ApplicationTitle();
    request.type = uType;
    return RunModal(request, [&] { return ShowRealBox(request); }).result;
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return MessageBox(nullptr, lpszText, nullptr, nType);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // The :: is needed because the member's name hides the global function here.
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

CString ApplicationTitle()
{
    CString title;
    if (CWnd* main = ProgramMainWindow())
        main->GetWindowText(title);
    return title.IsEmpty() ? CString(AfxGetAppName()) : title;
}

bool EndOpenMessageBox(int result)
{
    std::vector<QPointer<QMessageBox>>& boxes = OpenBoxes();
    if (boxes.empty() || !boxes.back())
        return false;
    QMessageBox* box = boxes.back();
    for (const BoxButton& button : kAllButtons) {
        if (button.id != result)
            continue;
        // Null when the box lacks that button, so asking an OK-only box for IDYES returns false.
        // The click ends exec in ShowRealBox, which pops the entry itself.
        if (QAbstractButton* shown = box->button(button.button)) {
            shown->click();
            return true;
        }
    }
    return false;
}

void InstallCoreMessageBox()
{
    // The title of a box without a caption is read on the user-interface thread, when the box is shown.
    SetMessageBoxFunction([](const CString& text, const CString& caption, UINT type) {
        // Captured by value, because a queued call runs after the caller's strings may be gone.
        const auto show = [text, caption, type] {
            return MessageBox(nullptr, text, caption.IsEmpty() ? nullptr : caption.c_str(), type);
        };
        if (MessageQueue::IsUserInterfaceThread())
            return show();
        QMetaObject::invokeMethod(qApp, show, Qt::QueuedConnection);
        return IDOK;
    });
}
