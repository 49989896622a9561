#include "platform/ui/ModalActivation.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Whether `window` is `over` or one that `over` stands above.
bool StandsOver(const QWindow* over, const QWindow* window)
{
    for (const QWindow* w = over; w; w = w->transientParent())
        if (w == window)
            return true;
    return false;
}

void PassActivationToModal(QWindow* activated)
{
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* modalWindow = modal ? modal->window()->windowHandle() : nullptr;
    if (!activated || !modalWindow || activated == modalWindow || !StandsOver(modalWindow, activated))
        return;
    // A modal window minimised on its own would leave nothing to use.
    if (modal->isMinimized())
        modal->showNormal();
    modal->raise();
    modal->activateWindow();
}

}  // namespace

void InstallModalActivation()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &PassActivationToModal, Qt::QueuedConnection);
}
