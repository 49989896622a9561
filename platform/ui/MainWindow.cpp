#include "platform/ui/MainWindow.h"

#include "platform/ui/Installed.h"
#include "platform/ui/ModalRun.h"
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

HWND ModalOwner(HWND owner)
{
    if (!owner)
        owner = RunningModalDialog();
    if (!owner)
        if (CWnd* main = ProgramMainWindow())
            owner = main->m_hWnd;
    return TopLevelOf(owner);
}

QWidget* ModalOwnerWidget(HWND owner)
{
    WindowHost* host = HostFromHandle(ModalOwner(owner));
    return host ? host->Widget() : nullptr;
}
