/*
 * Gives a dialog window its default behaviour: ClassProc paints the background, turns closing into
 * a Cancel command and keeps track of the default button. The dialog manager asks for that button
 * with DM_GETDEFID when Enter is pressed, and DM_SETDEFID changes it along with the look of the
 * buttons.
 */
#include "platform/ui/DialogWindow.h"

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/WindowFonts.h"
#include "platform/ui/Wnd.h"

DialogWindow::DialogWindow(QWidget* parent) : HostedWidget<QWidget>(parent)
{
    // These two attributes stop Qt from filling the background itself; the WM_ERASEBKGND case
    // below does it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

DialogWindow* DialogWindow::FromHandle(HWND hwnd)
{
    return dynamic_cast<DialogWindow*>(HostFromHandle(hwnd));
}

LRESULT DialogWindow::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        // The brush is asked for by message, not taken directly, so the dialog's own handler can
        // supply another one. wParam is the device context to paint on.
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessage(Handle(), WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(Handle())));
        EraseWithBrush(Handle(), wParam, brush);
        return TRUE;
    }
    case WM_CLOSE: {
        // Closing is cancelling, unless Cancel is disabled.
        const HWND cancel = GetDlgItem(Handle(), IDCANCEL);
        // With no Cancel button the command is still sent, with a null handle. The window is not
        // destroyed here; what follows is up to the handler of IDCANCEL.
        if (!cancel || IsWindowEnabled(cancel))
            SendMessage(Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case DM_GETDEFID:
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(DefaultId()), DC_HASDEFID));
    case DM_SETDEFID:
        SetDefaultId(static_cast<UINT>(wParam));
        return TRUE;
    case WM_INITDIALOG:
        return TRUE;
    default:
        return WindowHost::ClassProc(message, wParam, lParam);
    }
}

UINT DialogWindow::DefaultId() const
{
    // Zero means that no id has been set, so the template's default button is looked for among the
    // direct children.
    if (m_defaultId)
        return static_cast<UINT>(m_defaultId);
    for (WindowHost* child : ChildHosts(*this)) {
        if (QString::fromUtf8(child->ClassName()) == QLatin1String("Button") &&
            (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return static_cast<UINT>(child->id);
    }
    return IDOK;
}

// The new default button gets the default look, the old one loses it.
void DialogWindow::SetDefaultId(UINT id)
{
    for (WindowHost* child : ChildHosts(*this)) {
        if (QString::fromUtf8(child->ClassName()) != QLatin1String("Button"))
            continue;
        // Only plain and default push buttons are restyled; check boxes, radio buttons and group
        // boxes match neither branch. A button that already has the right look is sent nothing.
        const DWORD type = child->style & BS_TYPEMASK;
        if (type == BS_DEFPUSHBUTTON && child->id != static_cast<int>(id))
            SendMessage(child->Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        else if (type == BS_PUSHBUTTON && child->id == static_cast<int>(id))
            SendMessage(child->Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
    // The id is kept even if no button carries it, and DM_GETDEFID then reports it all the same.
    m_defaultId = static_cast<int>(id);
}

WindowClass DialogWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "#32770";
    windowClass.style = CS_DBLCLKS | CS_SAVEBITS;
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new DialogWindow(parent); };
    windowClass.makeObject = [] { return std::make_unique<CWnd>(); };
    return windowClass;
}
