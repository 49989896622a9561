/*
 * Keeps the main frame's child frames in activation order and sends views, documents, commands and
 * titles through the last of them. A child enters the list once its window is created, moves to
 * the end when activated and leaves when destroyed. Its m_pMDIFrame is the way back to the main
 * frame and is null outside that span.
 */
#include "platform/ui/CMDIFrameWnd.h"

#include <algorithm>

#include "platform/ui/CDocument.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    CMDIChildWnd* active = m_children.empty() ? nullptr : m_children.back();
    // Without an active child the flag is still written, as FALSE.
    if (pbMaximized)
        *pbMaximized = active && active->IsZoomed();
    return active;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    // A window that is no child frame casts to null, which is not in the list, so nothing happens.
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end())
        return;
    // With children A, B, C, activating A gives B, C, A; if A is then destroyed, C is active
    // again.
    m_children.erase(found);
    m_children.push_back(child);
    child->BringWindowToTop();
    OnUpdateFrameTitle(TRUE);
}

CView* CMDIFrameWnd::GetActiveView() const
{
    const CMDIChildWnd* active = MDIGetActive();
    return active ? active->GetActiveView() : CFrameWnd::GetActiveView();
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* active = MDIGetActive();
    return active ? active->GetActiveDocument() : nullptr;
}

void CMDIFrameWnd::RecalcLayout(BOOL)
{
    CRect client;
    GetClientRect(&client);
    for (CMDIChildWnd* child : m_children)
        if (child->IsZoomed())
            child->MoveWindow(&client);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CMDIChildWnd* active = MDIGetActive();
    if (active && active->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    return TRUE;  // the child frames come later, each with its own view
}

void CMDIFrameWnd::AddChild(CMDIChildWnd* child)
{
    m_children.push_back(child);
}

void CMDIFrameWnd::RemoveChild(CMDIChildWnd* child)
{
    // Removing a child that is not in the list changes nothing. The title is refreshed after the
    // removal, so it follows the next active child.
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
    OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CWnd* parent = pParentWnd ? pParentWnd : AfxGetMainWnd();
    auto* frame = dynamic_cast<CMDIFrameWnd*>(parent);
    if (!frame)
        return FALSE;
    // Set before the window is created, so that handlers running during creation can reach the
    // main frame.
    m_pMDIFrame = frame;
    const DWORD style = (dwDefaultStyle | WS_CHILD) & ~WS_POPUP;
    // A failure here may have deleted this object, so no member is touched after it.
    if (!CFrameWnd::LoadFrame(nIDResource, style, frame, pContext))
        return FALSE;
    frame->AddChild(this);
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    CFrameWnd::ActivateFrame(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::MDIActivate()
{
    if (m_pMDIFrame)
        m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (GetStyle() & FWS_ADDTOTITLE) {
        const CDocument* document = GetActiveDocument();
        SetWindowText(document ? document->GetTitle().c_str() : "");
    }
    if (m_pMDIFrame)
        m_pMDIFrame->OnUpdateFrameTitle(bAddToTitle);
}

void CMDIChildWnd::OnDestroy()
{
    // Leaves the list before the base handles the message; with the pointer cleared, later
    // activations and title updates skip the main frame.
    if (m_pMDIFrame)
        m_pMDIFrame->RemoveChild(this);
    m_pMDIFrame = nullptr;
    CFrameWnd::OnDestroy();
}
