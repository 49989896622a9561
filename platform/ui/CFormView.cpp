/*
 * Makes a dialog template into a view that a frame can hold as its pane. Create builds the
 * controls, records the template's natural size and attaches the view to the document in the
 * creation context. ResizeParentToFit later uses that size to fit the frame around the form.
 */
#include "platform/ui/CFormView.h"

#include <algorithm>

#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/DialogBuilder.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT nIDTemplate) : m_template(FindDialogTemplate(nIDTemplate)) {}

CFormView::CFormView(const DialogTemplate& dialogTemplate) : m_template(&dialogTemplate) {}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, void* pContext)
{
    // The tests run in this order so that a template that was not found is never dereferenced.
    if (!m_template || !(m_template->style & WS_CHILD) || !BuildDialogWindow(*this, *m_template, pParentWnd))
        return FALSE;
    CRect form;
    // The size must be read before MoveWindow stretches the window to the pane's rectangle.
    GetClientRect(&form);
    m_formSize = form.Size();
    // The frame finds its pane by control id, in RecalcLayout and InitialUpdateFrame.
    SetDlgCtrlID(static_cast<int>(nID));
    MoveWindow(&rect, FALSE);
    const auto* context = static_cast<const CCreateContext*>(pContext);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

void CFormView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* frame = GetParentFrame();
    if (!frame)
        return;
    CRect outer, client;
    frame->GetWindowRect(&outer);
    frame->GetClientRect(&client);
    CSize wanted = m_formSize;
    // Each direction is limited separately: a 400 by 300 form in a 600 by 200 client area gives
    // 400 by 200.
    if (bShrinkOnly)
        wanted = CSize(std::min(wanted.cx, client.Width()), std::min(wanted.cy, client.Height()));
    // SetWindowPos takes the outer size, so the caption and borders are added back as the
    // difference between window and client area.
    const CSize border(outer.Width() - client.Width(), outer.Height() - client.Height());
    frame->SetWindowPos(nullptr, 0, 0, wanted.cx + border.cx, wanted.cy + border.cy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (CView::PreTranslateMessage(pMsg))
        return TRUE;
    // The dialog manager takes only its own keys, so the frames further up
    // still see their accelerators.
    return IsWindowEnabled() && PreTranslateInput(pMsg);
}
