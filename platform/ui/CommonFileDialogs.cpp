#include "platform/ui/CommonFileDialogs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/FileDialogShow.h"
#include "platform/ui/FileStart.h"

// The dialogs never change the current directory: the program's files are
// placed relative to the folder it started in.

namespace {

DWORD g_lastError = 0;

ModalRequest RequestOf(const OPENFILENAME& ofn, bool open)
{
    ModalRequest request;
    request.kind = open ? ModalKind::OpenFile : ModalKind::SaveFile;
    request.owner = ofn.hwndOwner;
    request.caption = ofn.lpstrTitle;
    request.type = ofn.Flags;
    const CString name = SlashedPath(ofn.lpstrFile ? ofn.lpstrFile : "");
    const CString folder = SlashedPath(ofn.lpstrInitialDir ? ofn.lpstrInitialDir : "");
    request.initialPath = name.Find('/') >= 0 ? name : JoinPath(folder, name);
    request.filter = BarsFromNulFilter(ofn.lpstrFilter);
    request.defaultExtension = ofn.lpstrDefExt;
    return request;
}

// What the record's file buffer gets: one path, or the folder and the names.
std::string ResultText(const std::vector<CString>& paths, DWORD flags, WORD& nameOffset, WORD& extensionOffset)
{
    if (paths.size() == 1 || !(flags & OFN_ALLOWMULTISELECT)) {
        const std::string path = paths.front().str();
        const size_t leaf = path.size() - static_cast<size_t>(LeafOf(paths.front()).GetLength());
        const size_t dot = path.rfind('.');
        nameOffset = static_cast<WORD>(leaf);
        extensionOffset = static_cast<WORD>(dot != std::string::npos && dot >= leaf ? dot + 1 : path.size());
        return path;
    }
    const char separator = (flags & OFN_EXPLORER) ? '\0' : ' ';
    std::string text = FolderOfPath(paths.front()).str();
    nameOffset = static_cast<WORD>(text.size() + 1);
    extensionOffset = 0;
    for (const CString& path : paths)
        text += separator + LeafOf(path).str();
    if (flags & OFN_EXPLORER)
        text += '\0';
    return text;
}

void CopyTitle(OPENFILENAME& ofn, const CString& path)
{
    if (!ofn.lpstrFileTitle || ofn.nMaxFileTitle == 0)
        return;
    const CString leaf = LeafOf(path);
    const size_t length = std::min(static_cast<size_t>(leaf.GetLength()), static_cast<size_t>(ofn.nMaxFileTitle - 1));
    std::memcpy(ofn.lpstrFileTitle, leaf.c_str(), length);
    ofn.lpstrFileTitle[length] = '\0';
}

BOOL RunFileChoice(LPOPENFILENAME ofn, bool open)
{
    g_lastError = 0;
    if (!ofn)
        return FALSE;
    const ModalRequest request = RequestOf(*ofn, open);
    int filterIndex = -1;
    const ModalAnswer answer = RunModal(request, [&] { return ShowFileDialog(request, &filterIndex); });
    if (answer.result != IDOK || answer.paths.empty())
        return FALSE;
    std::vector<CString> paths;
    for (const CString& path : answer.paths)
        paths.push_back(WithDefaultExtension(SlashedPath(path), request.defaultExtension));
    WORD nameOffset = 0;
    WORD extensionOffset = 0;
    const std::string text = ResultText(paths, ofn->Flags, nameOffset, extensionOffset);
    if (!ofn->lpstrFile || text.size() + 1 > ofn->nMaxFile) {
        g_lastError = FNERR_BUFFERTOOSMALL;
        if (ofn->lpstrFile && ofn->nMaxFile >= 2) {
            const auto needed = static_cast<WORD>(std::min<size_t>(text.size() + 1, 0xFFFF));
            std::memcpy(ofn->lpstrFile, &needed, sizeof(needed));
        }
        return FALSE;
    }
    std::memcpy(ofn->lpstrFile, text.data(), text.size());
    ofn->lpstrFile[text.size()] = '\0';
    ofn->nFileOffset = nameOffset;
    ofn->nFileExtension = extensionOffset;
    CopyTitle(*ofn, paths.front());
    if (filterIndex >= 0)
        ofn->nFilterIndex = static_cast<DWORD>(filterIndex + 1);
    return TRUE;
}

}  // namespace

BOOL GetOpenFileName(LPOPENFILENAME lpofn) { return RunFileChoice(lpofn, true); }
BOOL GetSaveFileName(LPOPENFILENAME lpofn) { return RunFileChoice(lpofn, false); }
DWORD CommDlgExtendedError() { return g_lastError; }
