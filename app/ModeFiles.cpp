// The main view's mode files ("*.dat_d"): one listening position's six
// delays. Opening applies the file's row to the outputs; saving first takes
// the outputs' delays into the selected position's row.

#include <algorithm>
#include <optional>

#include "app/RT6600Doc.h"
#include "app/RT6600View.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/PositionTable.h"
#include "model/SessionFlags.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBoxes.h"

namespace {

constexpr const char* kModeFileExtension = ".dat_d";
constexpr DWORD kModeFileFlags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;

// The chosen path, or nothing when the user cancelled.
std::optional<CString> ChooseModeFile(BOOL open, const char* filter, const CString& start)
{
    CFileDialog dialog(open, nullptr, start.c_str(), kModeFileFlags, filter);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

// Each with the system's reason below it when the file itself failed.
void ShowReadError(const CString& reason = CString())
{
    AfxMessageBox(WithReason(g_langChineseCopy ? "读模式文件错误!" : "Read Mode File  Error", reason), MB_OK);
}

void ShowSaveError(const CString& reason = CString())
{
    AfxMessageBox(WithReason(g_langChineseCopy ? "保存模式文件错误!" : "Save Mode File Error!", reason), MB_OK);
}

}  // namespace

int CRT6600View::OpenModeFile()
{
    const auto path = ChooseModeFile(TRUE, "*.dat_d||", InitialFileName(NAME_OPEN_MODE));
    if (!path)
        return 0;
    CFile file;
    CFileException error;
    if (!file.Open(path->c_str(), CFile::modeRead, &error)) {
        ShowReadError(error.Reason());
        return 0;
    }
    int read = 0;
    {
        // The inner block destroys the archive before the file it reads through is closed.
        CArchive ar(&file, CArchive::load, 4096);
        read = GetDocument()->SerializeModeFile(ar);
    }
    file.Close();
    // A 0 here means the loader changed nothing, so the outputs keep their delays too.
    if (!read) {
        ShowReadError();
        return 0;
    }
    // The loader has left the file's position in modeFilePosition: a file stored for position 2
    // replaces row 2, and that row is applied, whatever listenPosition holds.
    ApplyPositionDelays(WithPositionTable([](PositionDelays& table) { return int{table.modeFilePosition}; }));
    return 1;
}

int CRT6600View::SaveModeFile()
{
    // The row is taken before the file dialog opens, so it keeps the outputs' delays even when the
    // user then cancels.
    DelayMemory outputs{};
    for (int k = 0; k < kOutputCount; ++k)
        outputs.delays[k] = static_cast<WORD>(m_data->GetOutput(k)->GetDelay());
    WithPositionTable([&](PositionDelays& table) {
        // A listenPosition past the table is held to the last row, which keeps this write inside
        // memories. SerializeModeFile checks the position itself and returns 0 for such a value,
        // so the save then ends in the error box.
        table.memories[std::min<int>(table.listenPosition, kListenPositionCount - 1)] = outputs;
    });
    auto path = ChooseModeFile(FALSE, ".dat_d||", InitialFileName(NAME_SAVE_MODE));
    if (!path)
        return 0;
    // A name without the extension gains it: "car" becomes "car.dat_d", while "car.dat_d" stays.
    if (path->Find(kModeFileExtension) < 0)
        *path += kModeFileExtension;
    CFile file;
    CFileException error;
    if (!file.Open(path->c_str(), CFile::modeCreate | CFile::modeWrite, &error)) {
        ShowSaveError(error.Reason());
        return 0;
    }
    try {
        int stored = 0;
        {
            CArchive ar(&file, CArchive::store, 4096);
            stored = GetDocument()->SerializeModeFile(ar);
            // Closing here writes out the archive's buffer inside the try, so that a full disk is
            // reported and not left to the destructor.
            ar.Close();
        }
        if (!stored) {
            // The old file stays as it was.
            file.Abort();
            ShowSaveError();
            return 0;
        }
        file.Close();
    } catch (const CFileException& e) {
        // Abort closes the file without throwing, which Close could do again.
        file.Abort();
        ShowSaveError(e.Reason());
        return 0;
    } catch (const CException&) {
        file.Abort();
        ShowSaveError();
        return 0;
    }
    return 1;
}
