#pragma once
// CFileDialog: the open or save dialog of the class library, over the
// common-dialog record m_ofn (which a caller may adjust before DoModal:
// title, start folder). The filter comes in the "description|pattern||"
// form; the initial file name may carry a folder and a wildcard name, which
// then is the filter the dialog starts with. DoModal returns IDOK or IDCANCEL.

#include <string>
#include <vector>

#include "platform/ui/CommonFileDialogs.h"
#include "platform/ui/Dialog.h"

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

    INT_PTR DoModal() override;

    // The chosen file (the first one of several).
    CString GetPathName() const;
    // Its name with extension, without the extension, and the extension alone (no dot).
    CString GetFileName() const;
    CString GetFileTitle() const;
    CString GetFileExt() const;
    CString GetFolderPath() const;
    // Every chosen file, with its folder.
    std::vector<CString> GetPathNames() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

    OPENFILENAME m_ofn{};

private:
    BOOL m_bOpenFileDialog;
    std::string m_filter;
    CString m_defaultExtension;
    std::vector<char> m_file;
    std::vector<char> m_fileTitle;
};
