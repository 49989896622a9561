/*
 * Brings up the Qt application first, then the message queue, filters and hooks that work on top
 * of it. g_started keeps that second half to a single run, while the application check stands
 * apart because a host program may already have made one.
 */
#include "platform/ui/WindowSystem.h"

#include <QApplication>

#include <clocale>

#include "platform/core/MessagePost.h"
#include "platform/ui/ApplicationFilter.h"
#include "platform/ui/FontConfigWarmUp.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalActivation.h"
#include "platform/ui/SystemSettings.h"

namespace {

bool g_started = false;

}  // namespace

void StartWindowSystem(int& argc, char** argv)
{
    if (!QCoreApplication::instance()) {
        // Qt reads this while the application object is built, so it must be set before that.
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        const FontConfigWarmUp fonts;
        new QApplication(argc, argv);  // lives as long as the program
    }
    // Stands before the g_started test, so repeated calls restore the locale too.
    std::setlocale(LC_NUMERIC, "C");
    if (g_started)
        return;
    g_started = true;
    MessageQueue::Start();
    InstallApplicationFilter();
    InstallModalActivation();
    SetMessagePoster([](HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        return MessageQueue::Post(target, message, wParam, lParam);
    });
    InstallCoreMessageBox();
    WatchWorkAreas();
}

void StartWindowSystem()
{
    // QApplication keeps referring to argc and argv throughout its life, hence static storage.
    static int argc = 1;
    static char name[] = "dsptuner";
    static char* argv[] = {name, nullptr};
    StartWindowSystem(argc, argv);
}

int RunMessageLoop()
{
    return QApplication::exec();
}
