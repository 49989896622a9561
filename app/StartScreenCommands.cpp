// The main frame's start-screen commands: the start screen, and the two
// layouts it offers, each in a fresh document. Nothing in the program sends
// them; they use the one document template the application registers.

#include "app/CaptionView.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/RT6600View.h"
#include "controls/GraphViewFlags.h"
#include "model/SessionFlags.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CWinApp.h"

namespace {

// The child frame resource of the start screen and its layouts.
constexpr UINT kStartFrameResource = 233;

}  // namespace

void CMainFrame::CloseActiveDocument() { SendMessage(WM_COMMAND, ID_FILE_CLOSE); }

CChildFrame* CMainFrame::OpenStartDocument(const CRuntimeClass* viewClass)
{
    CWinApp* app = AfxGetApp();
    if (!app || app->DocTemplates().empty())
        return nullptr;
    CDocTemplate* docTemplate = app->DocTemplates().front().get();
    CDocument* document = docTemplate->CreateNewDocument();
    if (!document)
        return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = docTemplate;
    auto* frame = new CChildFrame;
    // A frame that fails to load has deleted itself.
    if (!frame->LoadFrame(kStartFrameResource, WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this, &context)) {
        delete document;
        return nullptr;
    }
    // The layouts get the view's initial update as well: without it the main
    // view would have no link and no records behind its controls.
    frame->InitialUpdateFrame(document, FALSE);
    return frame;
}

void CMainFrame::StartMode(int mode)
{
    CloseActiveDocument();
    g_deviceMode = mode;
    g_langChinese = 0;
    CChildFrame* frame = OpenStartDocument(RUNTIME_CLASS(CRT6600View));
    if (!frame)
        return;
    frame->SetForegroundWindow();
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->MDIActivate();
    ShowModelName();
}

void CMainFrame::OnStartMode1() { StartMode(1); }

void CMainFrame::OnStartMode2() { StartMode(2); }

void CMainFrame::OnShowCaptionView()
{
    CloseActiveDocument();
    CChildFrame* frame = OpenStartDocument(RUNTIME_CLASS(CCaptionView));
    if (!frame)
        return;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->MDIActivate();
    frame->SetForegroundWindow();
    g_langChinese = 0;
    ShowModelName();
}
