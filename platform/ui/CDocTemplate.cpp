/*
 * Builds the document, frame and view of a template from runtime classes and keeps the list of its
 * documents. OpenDocumentFile sets the order: the document is made and registered, the frame is
 * loaded with a CCreateContext that carries the view class and the document into window creation,
 * the document is filled, and the initial update comes last so that views start from finished
 * data. AddDocument and RemoveDocument keep the list and each document's m_pDocTemplate in step.
 */
#include "platform/ui/CDocTemplate.h"

#include <algorithm>

#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    // The documents are not deleted here. Clearing the pointer keeps their destructors from
    // calling RemoveDocument on a destroyed template.
    for (CDocument* document : m_documents)
        document->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* made = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    // CreateObject gives a plain CObject, so the cast checks that it really is a document. An
    // object of another kind is deleted, and deleting null does nothing.
    auto* document = dynamic_cast<CDocument*>(made);
    if (!document) {
        delete made;
        return nullptr;
    }
    AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = pOther;
    CObject* made = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(made);
    if (!frame) {
        delete made;
        return nullptr;
    }
    // A frame that fails to load has deleted itself with its window.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (pFrame)
        pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* document = CreateNewDocument();
    if (!document)
        return nullptr;
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    if (!frame) {
        delete document;
        return nullptr;
    }
    const BOOL ready = lpszPathName ? document->OnOpenDocument(lpszPathName) : document->OnNewDocument();
    if (!ready) {
        frame->DestroyWindow();  // its view goes, and the document with its last view
        return nullptr;
    }
    InitialUpdateFrame(frame, document, bMakeVisible);
    return document;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    // A document already in the list is ignored, so one RemoveDocument is enough to drop it.
    if (!pDoc || std::find(m_documents.begin(), m_documents.end(), pDoc) != m_documents.end())
        return;
    m_documents.push_back(pDoc);
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    const auto found = std::find(m_documents.begin(), m_documents.end(), pDoc);
    if (found == m_documents.end())
        return;
    m_documents.erase(found);
    pDoc->m_pDocTemplate = nullptr;
}

void CDocTemplate::CloseAllDocuments()
{
    // Closing a document normally deletes it, and its destructor erases it from m_documents, so
    // the loop walks a copy.
    for (CDocument* document : std::vector<CDocument*>(m_documents))
        document->OnCloseDocument();
}

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}
