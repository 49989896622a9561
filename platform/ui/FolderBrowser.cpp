/*
 * Offers the shell's folder chooser calls on top of ShowFolderDialog. SHBrowseForFolder lets the
 * caller's call-back set a start folder through a temporary window, runs the dialog and returns
 * the path in a new ITEMIDLIST. The caller reads it with SHGetPathFromIDList and frees it through
 * the allocator or CoTaskMemFree.
 */
#include "platform/ui/FolderBrowser.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/FileDialogShow.h"
#include "platform/ui/FileStart.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Wnd.h"

// Holds the path itself, so turning a list into a path is a plain copy.
struct ITEMIDLIST {
    CString path;
};

namespace {

constexpr size_t kPathRoom = 260;

// Stands for the chooser while the call-back sets it up.
class ChooserWindow : public CWnd {
public:
    CString selection;

protected:
    afx_msg LRESULT OnSetSelection(WPARAM wParam, LPARAM lParam)
    {
        // A nonzero wParam says that lParam is a path string; otherwise it is no text and must not
        // be read as such.
        if (wParam && lParam)
            selection = reinterpret_cast<const char*>(lParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ChooserWindow, CWnd)
    ON_MESSAGE(BFFM_SETSELECTIONA, OnSetSelection)
END_MESSAGE_MAP()

// Copies as much as fits; false when the text was cut.
bool CopyPath(const CString& text, LPSTR buffer)
{
    // The buffer must have room for 260 bytes: at most 259 of text and the closing NUL.
    const size_t length = std::min(static_cast<size_t>(text.GetLength()), kPathRoom - 1);
    std::memcpy(buffer, text.c_str(), length);
    buffer[length] = '\0';
    return length == static_cast<size_t>(text.GetLength());
}

IMalloc g_shellAllocator;

}  // namespace

// pv must come from SHBrowseForFolder, as it is deleted as that type; null does nothing.
void IMalloc::Free(void* pv) { delete static_cast<ITEMIDLIST*>(pv); }
// The allocator is one static object, so releasing it frees nothing.
ULONG IMalloc::Release() { return 0; }

void CoTaskMemFree(void* pv) { g_shellAllocator.Free(pv); }

HRESULT SHGetMalloc(LPMALLOC* ppMalloc)
{
    if (!ppMalloc)
        return E_FAIL;
    *ppMalloc = &g_shellAllocator;
    return S_OK;
}

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi)
{
    if (!lpbi)
        return nullptr;
    ChooserWindow chooser;
    chooser.CreateEx(0, nullptr, lpbi->lpszTitle, WS_POPUP, 0, 0, 0, 0, lpbi->hwndOwner, nullptr);
    // Runs before the request is built, so a selection message sent from the call-back has already
    // filled chooser.selection.
    if (lpbi->lpfn)
        lpbi->lpfn(chooser.m_hWnd, BFFM_INITIALIZED, 0, lpbi->lParam);
    ModalRequest request;
    request.kind = ModalKind::Folder;
    request.owner = lpbi->hwndOwner;
    request.caption = lpbi->lpszTitle;
    request.type = lpbi->ulFlags;
    request.initialPath = SlashedPath(chooser.selection);
    chooser.DestroyWindow();
    const ModalAnswer answer = RunModal(request, [&] { return ShowFolderDialog(request); });
    if (answer.result != IDOK || answer.paths.empty())
        return nullptr;
    CString path = SlashedPath(answer.paths.front());
    // "/home/a/" becomes "/home/a", while the root "/" stays.
    while (path.GetLength() > 1 && path.Right(1) == "/")
        path = path.Left(path.GetLength() - 1);
    // The root has no leaf, so its display name is the path itself. A long name may be cut here,
    // since it is only for show.
    if (lpbi->pszDisplayName)
        CopyPath(LeafOf(path).IsEmpty() ? path : LeafOf(path), lpbi->pszDisplayName);
    return new ITEMIDLIST{path};
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath)
{
    if (!pidl || !pszPath)
        return FALSE;
    // A path too long for the buffer is no path: nothing is handed back cut short.
    if (!CopyPath(pidl->path, pszPath)) {
        pszPath[0] = '\0';
        return FALSE;
    }
    return TRUE;
}
