/*
 * Runs a frame window around one view pane, from creation to its own deletion. LoadFrame starts
 * window creation, and the CCreateContext passed along reaches OnCreate, which has OnCreateClient
 * build the view. InitialUpdateFrame then picks the active view, and through it the active
 * document, which the title, command routing and closing depend on. Frames must be allocated with
 * new, because PostNcDestroy deletes them.
 */
#include "platform/ui/CFrameWnd.h"

#include "platform/ui/Accelerators.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/VirtualKeys.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// Where a top-level frame without a size of its own opens.
const CRect kDefaultFrame(40, 40, 840, 640);

// GetKeyState sets the high bit of its signed 16-bit result while the key is down, which makes the
// value negative.
bool IsKeyDown(int key)
{
    return GetKeyState(key) < 0;
}

}  // namespace

CFrameWnd* ParentFrameOf(const CWnd& window)
{
    // The search begins at the parent, so a frame passed in never finds itself.
    for (CWnd* parent = window.GetParent(); parent; parent = parent->GetParent())
        if (parent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(parent);
    return nullptr;
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    m_resourceMenu.LoadMenu(nIDResource);
    m_pMenu = &m_resourceMenu;
    m_accelerators = FindAcceleratorTable(nIDResource);
    const CString title = AfxGetAppName();
    // A window that fails on its way (PreCreateWindow, WM_CREATE) takes the
    // object with it through PostNcDestroy.
    return CreateEx(0, nullptr, title.c_str(), dwDefaultStyle, CRect(), pParentWnd, 0, pContext);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // LoadFrame passes an empty rectangle, so its frames are placed here. The default is 800 by
    // 600 at 40, 40.
    if (cs.cx <= 0 || cs.cy <= 0) {
        // A child frame takes its parent's client area; a top-level one a size of its own.
        CRect area = kDefaultFrame;
        CWnd* parent = (cs.style & WS_CHILD) ? CWnd::FromHandle(cs.hwndParent) : nullptr;
        if (parent)
            parent->GetClientRect(&area);
        cs.x = area.left;
        cs.y = area.top;
        cs.cx = area.Width();
        cs.cy = area.Height();
    }
    return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    // Returning -1 from WM_CREATE makes window creation fail, so a frame whose view can't be made
    // does not stay open.
    return OnCreateClient(lpCreateStruct, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a view class is valid and simply opens without a pane.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    CObject* made = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(made);
    if (!view) {
        delete made;
        return nullptr;
    }
    CRect client;
    GetClientRect(&client);
    // The context goes on to the view so that it can attach itself to the document, as
    // CFormView::Create does.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, nID, pContext)) {
        delete view;
        return nullptr;
    }
    return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL)
{
    m_pViewActive = pViewNew;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    // An active view chosen earlier is kept. Otherwise the first pane is taken, and the cast
    // leaves null if it is missing or not a CView.
    if (!GetActiveView())
        SetActiveView(dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST)));
    // Views are filled before the frame is shown, so that it does not first appear with empty
    // contents.
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    if (bMakeVisible)
        ActivateFrame();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    const CDocument* document = GetActiveDocument();
    CString title = AfxGetAppName();
    // With an application named "Editor" and a document titled "plan.txt" the caption reads
    // "Editor - plan.txt". An untitled document leaves the application name alone.
    if (bAddToTitle && document && !document->GetTitle().IsEmpty())
        title += " - " + document->GetTitle();
    SetWindowText(title.c_str());
}

void CFrameWnd::RecalcLayout(BOOL)
{
    CRect client;
    GetClientRect(&client);
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(&client);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, so the pane keeps its last size.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view is asked first, then the frame, then the application. The first one to
    // handle the command ends the search.
    CView* view = GetActiveView();
    if (view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::HasCommandHandler(UINT nID)
{
    // Passing a handler record asks the routing only whether a handler exists, without running it.
    AFX_CMDHANDLERINFO info{nullptr};
    return OnCmdMsg(nID, CN_COMMAND, nullptr, &info);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Key presses with Alt held arrive as WM_SYSKEYDOWN, so both messages are needed for
    // accelerators.
    if (pMsg && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)) {
        const KeyModifiers modifiers{IsKeyDown(VK_CONTROL), IsKeyDown(VK_SHIFT), IsKeyDown(VK_MENU)};
        const WORD command = FindAcceleratorCommand(m_accelerators, static_cast<UINT>(pMsg->wParam), modifiers);
        // A key whose command nobody handles is not swallowed but goes on as ordinary input.
        if (command && HasCommandHandler(command)) {
            // The 1 in the high word marks the command as coming from an accelerator, as opposed
            // to 0 for a menu.
            SendMessage(WM_COMMAND, MAKEWPARAM(command, 1), 0);
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->CloseAllDocuments(FALSE);
        if (m_hWnd)
            DestroyWindow();
        return;
    }
    // A frame that is the last one of its document closes the document with it.
    CDocument* document = GetActiveDocument();
    // With a single view left, closing the document also destroys this frame. With more views,
    // only this window goes and the document stays open in the others. The frame may be deleted by
    // either call, so no member is touched afterwards.
    if (document && document->Views().size() == 1) {
        document->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The pointer is cleared before the object goes, so the application is not left with a
        // dangling main window. The quit message then ends the message loop.
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    delete this;  // frames live as long as their window
}
