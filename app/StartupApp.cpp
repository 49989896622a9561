#include "app/StartupApp.h"

#include "app/EmptyMainFrame.h"

namespace {

constexpr UINT kMainFrameResource = 128;
constexpr UINT kSmallIcon = 273;

}  // namespace

BOOL CStartupApp::InitInstance()
{
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // Nothing to register or unregister: the switches only end the program.
    if (commandLine.m_nShellCommand == CCommandLineInfo::AppRegister ||
        commandLine.m_nShellCommand == CCommandLineInfo::AppUnregister)
        return FALSE;
    auto* frame = new CEmptyMainFrame;
    if (!frame->LoadFrame(kMainFrameResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_pMainWnd = frame;
    frame->SetIcon(LoadIcon(kSmallIcon), FALSE);
    frame->SetMenu(nullptr);
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    return TRUE;
}
