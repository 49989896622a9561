// The yardstick of bench_startup: an empty Qt window of the given size, with
// the program's start-up probe.
//   startup_empty_window WIDTH HEIGHT

#include <QApplication>
#include <QWidget>

#include <cstdlib>

#include "platform/ui/StartupProbe.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    if (argc > 2)
        window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    InstallStartupProbe([&window] { return &window; });
    window.show();
    return QApplication::exec();
}
