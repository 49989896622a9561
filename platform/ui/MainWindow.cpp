#include "platform/ui/MainWindow.h"

#include "platform/ui/Installed.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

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

QWidget* ModalOwnerWidget(HWND owner)
{
    if (!owner)
        if (CWnd* main = ProgramMainWindow())
            owner = main->m_hWnd;
    WindowHost* host = HostFromHandle(TopLevelOf(owner));
    return host ? host->Widget() : nullptr;
}
