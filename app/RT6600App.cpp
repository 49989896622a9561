/*
 * Starts the program step by step and shuts GDI+ down at the end. InitInstance goes from sockets
 * and settings to shared state, then to the document template, the frame window and the one
 * document, whose opening creates the view. A failed socket, frame or document step ends the start
 * there. ShowMainFrame comes last, when the document is in place.
 */
#include "app/RT6600App.h"

#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "editors/EditorSelection.h"
#include "app/MainFrame.h"
#include "app/PresetWindow.h"
#include "app/RT6600Doc.h"
#include "app/RT6600View.h"
#include "app/SharedDrawingObjects.h"
#include "app/StartupLanguage.h"
#include "model/DefaultPassword.h"
#include "model/ImageDefaults.h"
#include "model/LinkState.h"
#include "platform/core/Registry.h"
#include "platform/core/TimeSource.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/SocketReadWatcher.h"

namespace {

constexpr UINT kMainFrameResource = 128;
constexpr UINT kDocumentResource = 129;
constexpr UINT kSmallIcon = 273;
// Where the settings live, under the program's name (link settings among them).
constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";
constexpr UINT kRecentFileCount = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CRT6600App, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

BOOL CRT6600App::InitInstance()
{
    AfxEnableControlContainer();
    if (!AfxSocketInit()) {
        AfxMessageBox("The network connection layer could not be started.");
        return FALSE;
    }
    // Device notices and socket data arrive through the event loop.
    InstallSocketReadWatcher();
    if (!InitATL())
        return FALSE;
    Enable3dControlsStatic();
    // Must precede LoadStdProfileSettings, which reads from the place this key selects.
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(kRecentFileCount);
    if (const std::string problem = SettingsLoadProblem(); !problem.empty())
        AfxMessageBox(problem.c_str(), MB_ICONWARNING);
    LoadDefaultPassword();
    ChooseStartupLanguage();
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    g_perfFrequency = frequency.QuadPart;
    InitDataModelDefaults();
    CreateSharedDrawingObjects();
    // Set before OpenDocumentFile, as the view it creates runs its initial update there.
    g_currentPage = kOutputPage;
    g_currentChannel = 0;
    // The framework keeps the template and deletes it at exit; OpenDocumentFile needs it
    // registered to make the document, child frame and view.
    AddDocTemplate(new CMultiDocTemplate(kDocumentResource, RUNTIME_CLASS(CRT6600Doc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CRT6600View)));
    if (!CreateMainFrame())
        return FALSE;
    Gdiplus::GdiplusStartup(&m_gdiplusToken, &m_gdiplusStartupInput, nullptr);
    // A file named on the command line is not opened: the program always starts with one new document.
    if (!OpenDocumentFile(nullptr))
        return FALSE;
    // Done after the document opens, because activating an MDI child can put a menu back into the
    // frame.
    m_pMainWnd->SetMenu(nullptr);
    g_presetWindow = nullptr;
    g_presetProgressBar = nullptr;
    ShowMainFrame();
    return TRUE;
}

BOOL CRT6600App::InitATL()
{
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // A start with /RegServer or /UnregServer gives FALSE, and InitInstance then returns before
    // any setting is read.
    return commandLine.m_nShellCommand != CCommandLineInfo::AppRegister &&
           commandLine.m_nShellCommand != CCommandLineInfo::AppUnregister;
}

BOOL CRT6600App::CreateMainFrame()
{
    // An MFC frame deletes itself once its window is destroyed, so it is made on the heap.
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(kMainFrameResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_pMainWnd = frame;
    frame->SetIcon(LoadIcon(kSmallIcon), FALSE);
    return TRUE;
}

void CRT6600App::ShowMainFrame()
{
    auto* frame = static_cast<CMainFrame*>(m_pMainWnd);
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    if (CMDIChildWnd* child = frame->MDIGetActive())
        child->ShowWindow(SW_SHOWMAXIMIZED);
}

int CRT6600App::ExitInstance()
{
    // No GDI+ object may be used or freed after this call.
    Gdiplus::GdiplusShutdown(m_gdiplusToken);
    m_gdiplusToken = 0;
    return CWinApp::ExitInstance();
}

void CRT6600App::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
