/*
 * Runs the system's open, save and folder dialogs and takes the chosen paths apart. The
 * constructor points the dialog record at its text buffers, Run lets the system fill them, and the
 * getters read them afterwards, so their results describe a choice only once Run has returned
 * IDOK. Folder browsing is independent of that record and keeps its result in a buffer of its own.
 * SplitPath works on the text alone and does not look at the disk.
 */
#include "controls/FileDialogST.h"

#include "platform/ui/Wnd.h"

namespace {

// The size of the dialog record on every system this program runs on.
constexpr DWORD kRecordSize = 88;

// The text of a buffer up to its NUL, never past its end.
CString BoundedText(const char* text, size_t size)
{
    // The size is tested before the character is read, so a buffer without a NUL yields exactly
    // `size` characters. A null buffer yields an empty string.
    size_t length = 0;
    while (text && length < size && text[length])
        ++length;
    return text ? CString(text, static_cast<int>(length)) : CString();
}

}  // namespace

CFileDialogST::CFileDialogST(BOOL openDialog, LPCTSTR defaultExtension, LPTSTR fileName, DWORD flags, LPCTSTR filter,
                             CWnd* parent)
    : m_openDialog(openDialog)
{
    // The record keeps the pointers, not copies, so the extension, filter and file name buffers
    // must live until Run is done.
    m_ofn.lpstrDefExt = defaultExtension;
    m_ofn.lpstrFilter = filter;
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.lpstrFile = fileName ? fileName : m_file;
    // Applies to a caller's buffer as well, which therefore must hold at least kBufferSize
    // characters.
    m_ofn.nMaxFile = kBufferSize;
    m_ofn.lpstrFileTitle = m_title;
    m_ofn.nMaxFileTitle = kBufferSize;
    if (parent)
        m_ofn.hwndOwner = parent->m_hWnd;
}

CFileDialogST::CFileDialogST() = default;

int CFileDialogST::Run()
{
    m_ofn.lStructSize = kRecordSize;
    const BOOL chosen = m_openDialog ? GetOpenFileName(&m_ofn) : GetSaveFileName(&m_ofn);
    // A cancelled dialog and a failed call both come back as IDCANCEL.
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialogST::GetFullPath() const
{
    // After a choice of several files in the explorer style this is only the folder, since a NUL
    // follows it; NextSelection gives the files.
    return BoundedText(m_ofn.lpstrFile, m_ofn.nMaxFile);
}

CString CFileDialogST::GetNameAndExt() const
{
    return BoundedText(m_title, kBufferSize);
}

CString CFileDialogST::GetBaseName() const
{
    return SplitPath(GetFullPath()).name;
}

CString CFileDialogST::GetExtension() const
{
    return SplitPath(GetFullPath()).extension;
}

CString CFileDialogST::GetDrivePart() const
{
    return SplitPath(GetFullPath()).drive;
}

CString CFileDialogST::GetFolderPart() const
{
    const PathParts parts = SplitPath(GetFullPath());
    return parts.drive + parts.folder;
}

// The field holds one path, or (several files chosen) the folder and then
// the names, separated by NULs in the explorer style and by blanks
// otherwise. Reading never passes the end of the field.
CString CFileDialogST::NextSelection(Position& position) const
{
    // A position equal to the field's start marks the first call, and null marks the end. For the
    // folder C:\pics followed by a.bmp and b.bmp, the first call returns C:\pics/a.bmp and moves
    // to b.bmp; the second returns C:\pics/b.bmp and sets the position to null.
    const char* field = m_ofn.lpstrFile;
    if (!position || !field)
        return CString();
    const char* end = field + m_ofn.nMaxFile;
    const char separator = (m_ofn.Flags & OFN_EXPLORER) ? '\0' : ' ';
    const auto scan = [&](const char* from) {
        while (from < end && *from && *from != separator)
            ++from;
        return from;
    };
    // Whether another name follows the separator at `at`.
    const auto follows = [&](const char* at) { return at + 1 < end && (*at == separator) && at[1] != '\0'; };

    if (position == field) {
        const char* first = scan(field);
        if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || !follows(first)) {
            position = nullptr;
            return GetFullPath();
        }
        position = first + 1;
    }
    const CString folder(field, static_cast<int>(scan(field) - field));
    const char* nameEnd = scan(position);
    const CString name(position, static_cast<int>(nameEnd - position));
    position = follows(nameEnd) ? nameEnd + 1 : nullptr;
    const bool endsInSeparator = !folder.IsEmpty() && (folder.Right(1) == "\\" || folder.Right(1) == "/");
    return endsInSeparator ? folder + name : folder + "/" + name;
}

int CFileDialogST::BrowseFolder(LPCTSTR title, LPCTSTR startFolder, UINT flags, CWnd* parent)
{
    LPMALLOC allocator = nullptr;
    if (FAILED(SHGetMalloc(&allocator)) || !allocator)
        return IDCANCEL;
    BROWSEINFO browse{};
    browse.hwndOwner = parent ? parent->m_hWnd : nullptr;
    browse.pszDisplayName = m_folder;
    browse.lpszTitle = title;
    browse.ulFlags = flags;
    browse.lpfn = BrowseInitProc;
    // Reaches BrowseInitProc as its last parameter; null leaves the dialog's own initial
    // selection.
    browse.lParam = reinterpret_cast<LPARAM>(startFolder);
    int result = IDCANCEL;
    if (LPITEMIDLIST chosen = SHBrowseForFolder(&browse)) {
        if (SHGetPathFromIDList(chosen, m_folder))
            result = IDOK;
        // The shell allocated the item list, so its allocator has to free it, and before that
        // allocator is released.
        allocator->Free(chosen);
    }
    allocator->Release();
    return result;
}

CString CFileDialogST::GetBrowsedFolder() const
{
    return BoundedText(m_folder, kBufferSize);
}

int BrowseInitProc(HWND hwnd, UINT message, LPARAM, LPARAM startFolder)
{
    // The selection can be set only once the dialog exists. TRUE tells it that the value is a path
    // text and not an item list.
    if (message == BFFM_INITIALIZED && startFolder)
        ::SendMessage(hwnd, BFFM_SETSELECTION, TRUE, startFolder);
    return 0;
}

// C:\a\b.tar.gz becomes drive C:, folder \a\, name b.tar and extension .gz. The folder keeps its
// last separator and the extension its dot, so joining the four parts restores the path. The dot
// is looked for after the last separator, so one in a folder's name does not count.
PathParts SplitPath(const CString& path)
{
    PathParts parts;
    CString rest = path;
    if (rest.GetLength() >= 2 && rest[1] == ':') {
        parts.drive = rest.Left(2);
        rest = rest.Mid(2);
    }
    int leaf = 0;
    for (int i = 0; i < rest.GetLength(); ++i)
        if (rest[i] == '/' || rest[i] == '\\')
            leaf = i + 1;
    parts.folder = rest.Left(leaf);
    const CString name = rest.Mid(leaf);
    const int dot = name.ReverseFind('.');
    parts.name = dot >= 0 ? name.Left(dot) : name;
    parts.extension = dot >= 0 ? name.Mid(dot) : CString();
    return parts;
}
