/*
 * Holds the application object and takes the program from its start to its exit code. The
 * constructor registers the object in g_app, which the Afx functions read, so it must exist before
 * AfxWinMain runs. AfxWinMain checks for a display, starts the window system, stores the arguments
 * and then runs InitInstance and the message loop. Drawing work is finished both at the end of
 * AfxWinMain and in the destructor.
 */
#include "platform/ui/CWinApp.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Profile.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/DrawingWork.h"
#include "platform/ui/Icons.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/SkinLibrary.h"
#include "platform/ui/StartupProbe.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

// The program's title: the application name and the caption of plain message boxes.
const char* const kProgramTitle = "RT6600";

// Set by the constructor and not owned; an application object made later replaces an earlier one.
CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_appName(lpszAppName ? lpszAppName : kProgramTitle)
{
    // The public pointers point into the CString members, so those strings must not change while
    // the pointers are in use.
    m_pszAppName = m_appName.c_str();
    m_pszProfileName = m_pszAppName;
    g_app = this;
    // Dialogs and boxes that name no owner belong to the main window.
    SetMainWindowProvider([] { return AfxGetMainWnd(); });
}

CWinApp::~CWinApp()
{
    // Nothing is still being drawn for an application that is gone.
    FinishDrawingWork();
    // Only the current object clears the globals; the end of a replaced one leaves its successor
    // registered.
    if (g_app == this) {
        g_app = nullptr;
        SetMainWindowProvider({});
    }
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return m_nExitCode;
}

int CWinApp::Run()
{
    // Stored before ExitInstance is called, because the default ExitInstance returns this member.
    m_nExitCode = RunMessageLoop();
    return ExitInstance();
}

void CWinApp::SetArguments(int argc, char** argv)
{
    // Only the pointer is kept, so argv must stay valid for later calls of ParseCommandLine.
    m_argc = argc;
    m_argv = argv;
    m_commandLine = JoinCommandLine(argc, argv);
    m_lpCmdLine = m_commandLine.c_str();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    ParseCommandLineArguments(m_argc, m_argv, rCmdInfo);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    // The profile name is passed on as it stands now, so a program that wants another one sets
    // m_pszProfileName before this call.
    m_registryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_registryKey.c_str();
    SetProfileKey(m_pszRegistryKey, m_pszProfileName);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxMRU = nMaxMRU;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate)
        m_templates.emplace_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::CloseAllDocuments(BOOL)
{
    for (const auto& docTemplate : m_templates)
        docTemplate->CloseAllDocuments();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return IconHandle(LoadSkinIcon(static_cast<int>(nIDResource)));
}

void CWinApp::OnFileNew()
{
    // One open document in any template is enough to make the command do nothing.
    for (const auto& docTemplate : m_templates)
        if (!docTemplate->Documents().empty())
            return;
    OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

LPCTSTR AfxGetAppName()
{
    return g_app ? g_app->m_pszAppName : kProgramTitle;
}

void AfxEnableControlContainer() {}

BOOL AfxSocketInit()
{
    // SIGPIPE ends a process by default; once it is ignored, the write fails with an error the
    // caller can handle.
    std::signal(SIGPIPE, SIG_IGN);
    return TRUE;
}

namespace {

bool AsksForRegistration(int argc, char** argv)
{
    CCommandLineInfo info;
    ParseCommandLineArguments(argc, argv, info);
    return info.m_nShellCommand == CCommandLineInfo::AppRegister ||
           info.m_nShellCommand == CCommandLineInfo::AppUnregister;
}

// Qt would end the program with an obscure message when it finds no screen.
bool HasDisplay()
{
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int RunInstance(CWinApp& app)
{
    // After a failed start the message loop is never entered, so a main window already made is
    // destroyed here.
    if (!app.InitInstance()) {
        if (CWnd* window = app.m_pMainWnd)
            window->DestroyWindow();
        return app.ExitInstance();
    }
    return app.Run();
}

}  // namespace

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "There is no application object to run.\n");
        return 1;
    }
    if (!HasDisplay()) {
        // The registration switches end the program before any window, so they need no screen.
        if (!AsksForRegistration(argc, argv)) {
            std::fprintf(stderr,
                         "%s needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start it in a desktop "
                         "session (or set QT_QPA_PLATFORM, for example to offscreen).\n",
                         app->m_pszAppName);
            return 1;
        }
        // Must come before the window system starts, since Qt chooses its platform plugin at
        // start-up. Overwriting loses nothing: the variable is unset or empty here.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    StartWindowSystem(argc, argv);
    // The main window is looked up when the probe runs, not now, and the result is null as long as
    // there is no window or it has no host.
    InstallStartupProbe([app]() -> QWidget* {
        WindowHost* host = app->m_pMainWnd ? app->m_pMainWnd->Host() : nullptr;
        return host ? host->Widget() : nullptr;
    });
    InstallSkinBitmaps();
    // Has to precede InitInstance, which may call ParseCommandLine on these arguments.
    app->SetArguments(argc, argv);
    const int exitCode = RunInstance(*app);
    // Before the program's statics go, Qt's among them, which the workers use.
    FinishDrawingWork();
    return exitCode;
}
