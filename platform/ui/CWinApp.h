#pragma once
// The application object: one per program, made before main runs. AfxWinMain
// starts the window system, runs InitInstance and then the message loop
// (Run) until the main window is gone, and ends with ExitInstance, whose
// result is the program's exit code. InitInstance returning FALSE ends the
// program at once (after ExitInstance).

#include <memory>
#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/UiTypes.h"

class CDocTemplate;
class CDocument;
class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the program's title serves as application name.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    // The exit code: that of the message loop unless an override says otherwise.
    virtual int ExitInstance();
    // The message loop; returns ExitInstance's result.
    virtual int Run();

    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // The settings of the program go under this registry key from now on.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // The recent-file list's length; the program keeps no such list.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    BOOL Enable3dControlsStatic() { return TRUE; }
    // The application owns its templates from now on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& DocTemplates() const { return m_templates; }
    // A new document (null path) or a file, through the first template.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    void CloseAllDocuments(BOOL bEndSession);
    // The icon of a resource id; null when there is none.
    HICON LoadIcon(UINT nIDResource) const;

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_lpCmdLine = "";
    int m_nCmdShow = SW_SHOWNORMAL;
    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;

    // Internal: the program's arguments, given by AfxWinMain.
    void SetArguments(int argc, char** argv);

protected:
    // New: opens a document only while none is open, so that the keys of the
    // new-document command never start a second main view. Open: the program's
    // documents read nothing from files, so it does nothing.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();

    int m_nExitCode = 0;

private:
    CString m_appName;
    CString m_registryKey;
    CString m_commandLine;
    int m_argc = 0;
    char** m_argv = nullptr;
    UINT m_nMaxMRU = 0;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The application's name (the caption of plain message boxes).
LPCTSTR AfxGetAppName();
void AfxEnableControlContainer();
// The sockets need no set-up here; writing to a closed connection must not end the program.
BOOL AfxSocketInit();

// What main runs: the application object's whole life; returns the exit code.
int AfxWinMain(int argc, char** argv);
