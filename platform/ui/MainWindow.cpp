#include "platform/ui/MainWindow.h"

#include "platform/ui/Installed.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

// Made on first use: the application object installs the provider while the
// program's globals are made, which may be before a global here would be.
Installed<MainWindowProvider>& Provider()
{
    static Installed<MainWindowProvider> provider;
    return provider;
}

}  // namespace

MainWindowProvider SetMainWindowProvider(MainWindowProvider provider)
{
    return Provider().Swap(std::move(provider));
}

CWnd* ProgramMainWindow()
{
    const MainWindowProvider& provider = Provider().Get();
    return provider ? provider() : nullptr;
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
