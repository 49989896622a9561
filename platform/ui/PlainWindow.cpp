/*
 * Supplies the widget and the class record from which default-class windows are made.
 */
#include "platform/ui/PlainWindow.h"

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/Wnd.h"

PlainWindow::PlainWindow(QWidget* parent) : HostedWidget<QWidget>(parent)
{
    // With both attributes set Qt does not clear the background before painting, so the painting
    // has to cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

WindowClass PlainWindowClass()
{
    WindowClass windowClass;
    windowClass.name = kPlainWindowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new PlainWindow(parent); };
    windowClass.makeObject = [] { return std::make_unique<CWnd>(); };
    return windowClass;
}
