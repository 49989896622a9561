#include "app/RT6600Doc.h"

#include "res/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CRT6600Doc, CDocument)

BEGIN_MESSAGE_MAP(CRT6600Doc, CDocument)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

CRT6600Doc::CRT6600Doc() : m_data(std::make_unique<CKTV_Data>()) {}

CRT6600Doc::~CRT6600Doc() = default;

BOOL CRT6600Doc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    SetTitle("");
    return TRUE;
}

// Nothing of the document is ever saved, so closing asks nothing.
void CRT6600Doc::OnFileClose() { OnCloseDocument(); }
