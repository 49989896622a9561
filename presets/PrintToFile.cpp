#include "presets/PrintToFile.h"

#include "platform/ui/FileDialog.h"

namespace {

// The printer context prints PDF, so the file's defaults name PDF files.
constexpr const char* kDefaultExtension = "pdf";
constexpr const char* kDefaultName = "Output.pdf";
constexpr const char* kFilter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||";
constexpr const char* kCaption = "Print to File";

}  // namespace

bool ChoosePrintToFilePath(CString& path)
{
    CFileDialog dialog(FALSE, kDefaultExtension, kDefaultName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
    dialog.m_ofn.lpstrTitle = kCaption;
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}
