// The print job of a printer context: document, pages, abort.

#include "platform/ui/DeviceContext.h"
#include "platform/ui/PrinterSurface.h"

namespace {

PrinterSurface* Printer(HDC dc)
{
    // Null for a missing context, a missing surface and one that is not a printer's, so the
    // methods below turn all three cases into SP_ERROR with one check.
    return dc ? dynamic_cast<PrinterSurface*>(dc->Surface()) : nullptr;
}

int Result(bool done)
{
    return done ? 1 : SP_ERROR;
}

}  // namespace

int CDC::StartDoc(const DOCINFO* info)
{
    PrinterSurface* printer = Printer(m_hDC);
    if (!printer || !info)
        return SP_ERROR;
    // QString gets an empty text in place of a null name, and the same goes for the output.
    const QString name = QString::fromUtf8(info->lpszDocName ? info->lpszDocName : "");
    const QString output = QString::fromUtf8(info->lpszOutput ? info->lpszOutput : "");
    return Result(printer->StartDocument(name, output));
}

int CDC::StartDoc(const char* documentName)
{
    const DOCINFO info{sizeof(DOCINFO), documentName, nullptr, nullptr, 0};
    return StartDoc(&info);
}

int CDC::StartPage()
{
    PrinterSurface* printer = Printer(m_hDC);
    // The && keeps a null printer from being called and makes it a failed result.
    return Result(printer && printer->StartPage());
}

int CDC::EndPage()
{
    PrinterSurface* printer = Printer(m_hDC);
    return Result(printer && printer->EndPage());
}

int CDC::EndDoc()
{
    PrinterSurface* printer = Printer(m_hDC);
    return Result(printer && printer->EndDocument());
}

int CDC::AbortDoc()
{
    PrinterSurface* printer = Printer(m_hDC);
    return Result(printer && printer->AbortDocument());
}
