/*
 * Holds the views of a document and carries it through new, open, save and close. Reading and
 * writing both run through Serialize on a CArchive, with a CException turned into a FALSE result.
 * AddView and RemoveView keep the view list and each view's m_pDocument in step, and removing the
 * last view closes the document while m_bAutoDelete is set. OnCloseDocument may delete the object,
 * so callers must not use the document afterwards.
 */
#include "platform/ui/CDocument.h"

#include <algorithm>

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views outliving their document forget it.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    // RemoveDocument takes this document off the template's list, which would otherwise keep a
    // dangling pointer.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    // The file is opened before DeleteContents, so a path that can't be opened leaves the present
    // data untouched.
    if (!lpszPathName || !file.Open(lpszPathName, CFile::modeRead))
        return FALSE;
    DeleteContents();
    try {
        CArchive archive(&file, CArchive::load);
        Serialize(archive);
        archive.Close();
    } catch (const CException&) {
        // A read that breaks off halfway leaves partial data, which is dropped. The path and title
        // are set only after success.
        DeleteContents();
        return FALSE;
    }
    SetPathName(lpszPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFile file;
    if (!lpszPathName || !file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite))
        return FALSE;
    try {
        CArchive archive(&file, CArchive::store);
        Serialize(archive);
        // Both closes stand inside the try block because buffered data may be written only then,
        // and an error there must still count as a failed save.
        archive.Close();
        file.Close();
    } catch (const CException&) {
        file.Abort();  // the file that was there stays as it was
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Frames destroy their views, and the last view going does not delete the
    // document while it is being closed here.
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // The front view is fetched anew on each pass, since destroying one frame can remove several
    // views from the list.
    while (!m_views.empty()) {
        CView* view = m_views.front();
        CFrameWnd* frame = view->GetParentFrame();
        if (frame)
            frame->DestroyWindow();
        else
            view->DestroyWindow();
        // The view may be deleted by now, so its pointer is only compared until the list shows it
        // is still there. Removing it here also guarantees that the loop ends.
        if (!m_views.empty() && m_views.front() == view)
            RemoveView(view);  // a view whose window was already gone
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(LPCTSTR lpszPathName)
{
    m_strPathName = lpszPathName;
    // For "docs/plan.txt" the slash is at 4 and the title becomes "plan.txt". Without a slash
    // ReverseFind gives -1, so Mid(0) takes the whole name.
    const int slash = m_strPathName.ReverseFind('/');
    SetTitle(m_strPathName.Mid(slash + 1));
}

void CDocument::AddView(CView* pView)
{
    if (!pView || std::find(m_views.begin(), m_views.end(), pView) != m_views.end())
        return;
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    const auto found = std::find(m_views.begin(), m_views.end(), pView);
    if (found == m_views.end())
        return;
    m_views.erase(found);
    pView->m_pDocument = nullptr;
    // The list is already empty here, so OnCloseDocument skips its loop and goes on to delete the
    // document.
    if (m_views.empty() && m_bAutoDelete)
        OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The loop walks a copy so that an OnUpdate that adds or removes views does not invalidate the
    // iteration.
    for (CView* view : std::vector<CView*>(m_views))
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
