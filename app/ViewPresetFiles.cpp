// The main view's preset file commands: one preset as "*.jssh", all presets
// as "*.jsah" (files of other extensions are the document's older archives),
// chosen through the file dialogs that start in the DataFile folder, with the
// file's title in the name display.

#include "app/RT6600View.h"
#include "app/RT6600Doc.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/TextCodec.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FileStart.h"
#include "platform/ui/MessageBoxes.h"

namespace {

constexpr DWORD kPresetDialogFlags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
constexpr int kFileTitleBytes = 13;

// The message, and below it the system's reason when the file itself could not be read or written.
void ShowFileMessage(const char* chinese, const char* english, const CString& reason = CString())
{
    AfxMessageBox(WithReason(g_langChinese ? chinese : english, reason), MB_OK);
}

// The name without folder and without the text from its last ".".
CString TitleOfPath(const CString& path)
{
    const CString name = LeafOf(path);
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

// The whole characters of the text that fit in `limit` bytes of code page 936.
CString LeadingGbkBytes(const CString& text, int limit)
{
    const std::string gbk = Utf8ToGbk(text);
    size_t end = 0;
    while (end < gbk.size()) {
        const size_t width = static_cast<BYTE>(gbk[end]) >= 0x81 && end + 1 < gbk.size() ? 2 : 1;
        if (end + width > static_cast<size_t>(limit))
            break;
        end += width;
    }
    return GbkToUtf8(gbk.substr(0, end));
}

// The path, with the extension added when it occurs nowhere in it.
CString WithPresetExtension(CString path, const char* dottedExtension)
{
    if (path.Find(dottedExtension) < 0)
        path += dottedExtension;
    return path;
}

// One of the document's older archives, read through its loader (which checks
// the signature and applies the image itself); false when the file cannot be
// opened (reason then says why) or the loader refuses it.
bool LoadDocumentArchive(CRT6600Doc* document, int (CRT6600Doc::*load)(CArchive&), const CString& path,
                         CString& reason)
{
    CFile file;
    CFileException error;
    if (!document)
        return false;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &error)) {
        reason = error.Reason();
        return false;
    }
    CArchive archive(&file, CArchive::load, 4096);
    return (document->*load)(archive) != 0;
}

}  // namespace

void CRT6600View::BuildFileFilters()
{
    const char* const patterns[] = {"*.jssh", "*.jssh", "*.jsah", "*.jsah", "*.dat_d", "*.dat_d"};
    for (size_t k = 0; k < m_fileNames.size(); ++k)
        m_fileNames[k] = m_currentFolder + "/DataFile/" + patterns[k];
}

void CRT6600View::ShowFileTitle(const CString& title) { SetDlgItemText(1002, LeadingGbkBytes(title, kFileTitleBytes)); }

int CRT6600View::SavePresetFile()
{
    CFileDialog dialog(FALSE, nullptr, m_fileNames[NAME_SAVE_SINGLE], kPresetDialogFlags, "*.jssh||", this);
    if (dialog.DoModal() != IDOK)
        return 0;
    const CString path = WithPresetExtension(dialog.GetPathName(), ".jssh");
    m_data->PackAll();
    if (!m_presetJson.SaveSingle(path)) {
        ShowFileMessage("保存音乐文件错误!", "Save MusicFile Error!", m_presetJson.FileError());
        return 0;
    }
    ShowFileTitle(TitleOfPath(path));
    return 1;
}

int CRT6600View::OpenPresetFile()
{
    CFileDialog dialog(TRUE, nullptr, m_fileNames[NAME_OPEN_SINGLE], kPresetDialogFlags, "*.jssh||", this);
    if (dialog.DoModal() != IDOK)
        return 0;
    const CString path = dialog.GetPathName();
    if (dialog.GetFileExt() == "jssh") {
        if (!m_presetJson.LoadSingle(path)) {
            ShowFileMessage("读场景文件错误!", "Read presets file  error!", m_presetJson.FileError());
            return 0;
        }
        m_data->UnpackAll(g_liveImage, -1);
        ClearChannelLinks();
        ShowFileTitle(dialog.GetFileTitle());
        SendProgram(0, 0);
    } else {
        // Channel links stay as they are with an older archive.
        CString reason;
        if (!LoadDocumentArchive(GetDocument(), &CRT6600Doc::SerializePreset, path, reason)) {
            ShowFileMessage("文件错误!", "error for file!", reason);
            return 0;
        }
        SendProgram(0, 0);
        ShowFileTitle(dialog.GetFileTitle());
    }
    // Delays changed by the file go to the device with the next pending changes.
    for (int c = 0; c < kOutputCount; ++c)
        m_data->GetOutput(c)->SetDelay(g_liveImage.outputs[c].basic.delay);
    RefreshStrip();
    // The file may have brought another selected position.
    ShowTablePosition();
    ShowOutputDelays();
    return 1;
}

int CRT6600View::ChooseAllPresetsFile()
{
    CFileDialog dialog(FALSE, "jsah", m_fileNames[NAME_SAVE_ALL], kPresetDialogFlags, "*.jsah||", this);
    if (dialog.DoModal() != IDOK)
        return 0;
    g_allPresetsPath = WithPresetExtension(dialog.GetPathName(), ".jsah");
    g_allPresetsTitle = TitleOfPath(g_allPresetsPath);
    return 1;
}

int CRT6600View::SaveAllPresetsFile()
{
    if (!m_presetJson.SaveAll(g_allPresetsPath)) {
        ShowFileMessage("保存整机场景文件错误!", "Save all presets file error!", m_presetJson.FileError());
        return 0;
    }
    ShowFileTitle(g_allPresetsTitle);
    return 1;
}

int CRT6600View::OpenAllPresetsFile()
{
    CFileDialog dialog(TRUE, nullptr, m_fileNames[NAME_OPEN_ALL], kPresetDialogFlags | OFN_HIDEREADONLY, "*.jsah|",
                       this);
    if (dialog.DoModal() != IDOK)
        return 0;
    const CString path = dialog.GetPathName();
    if (dialog.GetFileExt() == "jsah") {
        if (!m_presetJson.LoadAll(path)) {
            ShowFileMessage("读整机场景文件错误!", "Read all presets file error!", m_presetJson.FileError());
            return 0;
        }
        m_data->UnpackAll(g_liveImage, -1);
    } else if (CString reason; !LoadDocumentArchive(GetDocument(), &CRT6600Doc::SerializeAllPresets, path, reason)) {
        ShowFileMessage("读所有音乐文件错误!", "Read all MusicFile Error", reason);
        return 0;
    }
    SendAllPresets();
    RefreshStrip();
    ShowFileTitle(dialog.GetFileTitle());
    ShowTablePosition();
    ShowOutputDelays();
    return 1;
}
