/*
 * Wraps the common-dialog record in a class. The constructor points m_ofn at strings and buffers
 * the object owns, DoModal hands the record to the open or save call, and the getters then read
 * the result from the record's file buffer. GetPathNames does that parsing, and the other getters
 * build on its first path.
 */
#include "platform/ui/FileDialog.h"

#include <cstring>

#include "platform/ui/FileStart.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

// Room for several chosen files.
constexpr size_t kFileRoom = 32768;
constexpr size_t kTitleRoom = 260;

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_bOpenFileDialog(bOpenFileDialog), m_defaultExtension(lpszDefExt), m_file(kFileRoom, '\0'),
      m_fileTitle(kTitleRoom, '\0')
{
    m_pParentWnd = pParentWnd;
    // The buffer starts zeroed and its last byte is never written, so even a name that is too long
    // stays terminated.
    if (lpszFileName)
        std::strncpy(m_file.data(), lpszFileName, kFileRoom - 1);
    // The record takes the NUL-separated form.
    if (lpszFilter) {
        m_filter = lpszFilter;
        for (char& c : m_filter)
            if (c == '|')
                c = '\0';
        // Two extra NULs end the list even when the filter came without its closing "||".
        m_filter += std::string(2, '\0');
    }
    m_ofn.lStructSize = sizeof(OPENFILENAME);
    m_ofn.lpstrFilter = lpszFilter ? m_filter.c_str() : nullptr;
    m_ofn.nFilterIndex = 1;
    // The record only borrows these members; resizing the buffers or changing the strings later
    // would leave its pointers dangling.
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(kFileRoom);
    m_ofn.lpstrFileTitle = m_fileTitle.data();
    m_ofn.nMaxFileTitle = static_cast<DWORD>(kTitleRoom);
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.lpstrDefExt = lpszDefExt ? m_defaultExtension.c_str() : nullptr;
}

INT_PTR CFileDialog::DoModal()
{
    // An owner the caller put into the record wins over the parent window.
    if (!m_ofn.hwndOwner && m_pParentWnd)
        m_ofn.hwndOwner = m_pParentWnd->GetSafeHwnd();
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileName(&m_ofn) : GetSaveFileName(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

std::vector<CString> CFileDialog::GetPathNames() const
{
    const char* text = m_ofn.lpstrFile;
    if (!text || !*text)
        return {};
    const CString first(text);
    // Several files come as the folder, then each name, then an empty string: "/a", "x.txt",
    // "y.txt" gives "/a/x.txt" and "/a/y.txt". If nothing follows the first string, it is already
    // the full path.
    const char* next = text + first.GetLength() + 1;
    if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || !*next)
        return {first};
    std::vector<CString> paths;
    for (; *next; next += std::strlen(next) + 1)
        paths.push_back(JoinPath(first, next));
    return paths;
}

CString CFileDialog::GetPathName() const
{
    const std::vector<CString> paths = GetPathNames();
    return paths.empty() ? CString() : paths.front();
}

CString CFileDialog::GetFileName() const { return LeafOf(GetPathName()); }

// Only the last dot counts: "a.tar.gz" has the title "a.tar" and the extension "gz".
CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFolderPath() const
{
    return FolderOfPath(GetPathName());
}
