#pragma once
// The open and save file dialogs and the folder chooser in one small object
// that owns the text buffers and splits the chosen path into its parts.

#include "platform/core/CString.h"
#include "platform/ui/CommonFileDialogs.h"
#include "platform/ui/FolderBrowser.h"

class CWnd;

class CFileDialogST {
public:
    // Where NextSelection goes on in the chosen files; null after the last.
    using Position = const char*;
    static constexpr int kBufferSize = 260;

    // fileName, when given, must hold kBufferSize characters: it starts the
    // dialog and takes the choice in place. The explorer style is always added.
    CFileDialogST(BOOL openDialog, LPCTSTR defaultExtension, LPTSTR fileName, DWORD flags, LPCTSTR filter,
                  CWnd* parent);
    CFileDialogST();
    virtual ~CFileDialogST() = default;
    CFileDialogST(const CFileDialogST&) = delete;
    CFileDialogST& operator=(const CFileDialogST&) = delete;

    // IDOK when a file was chosen, IDCANCEL otherwise (the buffers stay as they were).
    int Run();
    CString GetFullPath() const;
    CString GetNameAndExt() const;
    CString GetBaseName() const;
    // With its dot.
    CString GetExtension() const;
    CString GetDrivePart() const;
    // The drive and the folders, ending in the separator.
    CString GetFolderPart() const;
    Position FirstSelection() const { return m_ofn.lpstrFile; }
    // The next chosen file as a whole path; several chosen files come as a
    // folder and names, which are joined here.
    CString NextSelection(Position& position) const;

    // IDOK when a folder was chosen and turned into its path, else IDCANCEL.
    int BrowseFolder(LPCTSTR title, LPCTSTR startFolder, UINT flags, CWnd* parent);
    CString GetBrowsedFolder() const;

private:
    OPENFILENAME m_ofn{};
    BOOL m_openDialog = TRUE;
    char m_file[kBufferSize] = {};
    char m_title[kBufferSize] = {};
    char m_folder[kBufferSize] = {};
};

// The folder chooser's call-back: on its start it is sent the start folder, when there is one.
int BrowseInitProc(HWND hwnd, UINT message, LPARAM parameter, LPARAM startFolder);

// A path as drive ("C:" or nothing), folders (ending in a separator), name and extension (with its dot).
struct PathParts {
    CString drive;
    CString folder;
    CString name;
    CString extension;
};
PathParts SplitPath(const CString& path);
