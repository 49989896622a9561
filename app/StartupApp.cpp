/*
 * Brings the program up in one pass: it reads the command line, registers the document template,
 * loads the main frame, opens a first document and only then shows the window. Returning FALSE at
 * one of the steps ends the program without entering its message loop.
 */
#include "app/StartupApp.h"

#include "app/ChildFrame.h"
#include "app/EmptyMainFrame.h"
#include "app/RT6600Doc.h"
#include "app/RT6600View.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/SocketReadWatcher.h"

namespace {

constexpr UINT kMainFrameResource = 128;
constexpr UINT kDocumentResource = 129;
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
    // Device notices and socket data arrive through the event loop.
    InstallSocketReadWatcher();
    // Registered before OpenDocumentFile, which needs a template to build the document, child
    // frame and view from.
    AddDocTemplate(new CMultiDocTemplate(kDocumentResource, RUNTIME_CLASS(CRT6600Doc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CRT6600View)));
    auto* frame = new CEmptyMainFrame;
    if (!frame->LoadFrame(kMainFrameResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    // Set before the document is opened, so that AfxGetMainWnd finds the frame while the view is
    // being created.
    m_pMainWnd = frame;
    frame->SetIcon(LoadIcon(kSmallIcon), FALSE);
    if (!OpenDocumentFile(nullptr))
        return FALSE;
    frame->SetMenu(nullptr);
    frame->ShowWindow(m_nCmdShow);
    if (CMDIChildWnd* child = frame->MDIGetActive())
        child->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    return TRUE;
}
