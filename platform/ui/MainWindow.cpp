#include "platform/ui/MainWindow.h"

#include "platform/ui/Installed.h"

namespace {

Installed<MainWindowProvider> g_provider;

}  // namespace

MainWindowProvider SetMainWindowProvider(MainWindowProvider provider)
{
    return g_provider.Swap(std::move(provider));
}

CWnd* ProgramMainWindow()
{
    return g_provider.Get() ? g_provider.Get()() : nullptr;
}
