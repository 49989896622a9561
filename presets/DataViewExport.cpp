// The report window's export: the spreadsheet driver, the file, and the
// messages of each way it can fail.

#include <filesystem>

#include "controls/GraphViewFlags.h"
#include "model/SessionFlags.h"
#include "platform/core/CException.h"
#include "platform/core/Folders.h"
#include "platform/core/LocalTime.h"
#include "platform/io/OdbcDrivers.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBoxes.h"
#include "presets/DataViewDlg.h"
#include "presets/ReportExport.h"

namespace {

// The driver manager's list is read into a buffer of this size.
constexpr size_t kDriverListSize = 2000;

void ShowMessage(const char* chinese, const char* english, const CString& detail = CString())
{
    AfxMessageBox(WithReason(g_langChinese ? chinese : english, detail), MB_OK | MB_ICONEXCLAMATION);
}

// None shows nothing, so the result of an export can be passed in without testing it first.
void ShowExportFailure(ExportFailure failure, const CString& detail)
{
    switch (failure) {
    case ExportFailure::None: break;
    case ExportFailure::BadPath:
        ShowMessage("文件名不能用于导出!", "This file name cannot be used for the export!");
        break;
    case ExportFailure::NoFile:
        ShowMessage("导出失败!\n驱动程序没有写入文件!", "The export failed!\nThe spreadsheet driver wrote no file.");
        break;
    case ExportFailure::Replace: ShowMessage("覆盖文件时出错!", "The file could not be overwritten!"); break;
    // These three share one text, and only the detail tells them apart.
    case ExportFailure::BadName:
    case ExportFailure::Open:
    case ExportFailure::Write: ShowMessage("导出失败!", "The export failed!", detail); break;
    }
}

CString ProposedFileName()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // The fields are zero-padded and run from year to second, so the names sort by time: 7:05:09
    // ends the name as 070509.
    return CString::Formatted("%04d%02d%02d%02d%02d%02d.xls", now.wYear, now.wMonth, now.wDay, now.wHour,
                              now.wMinute, now.wSecond);
}

CString ReportFolder()
{
    char current[4096] = {};
    const DWORD length = GetCurrentDirectory(sizeof(current), current);
    // GetCurrentDirectory returns 0 on failure and the size it needs when the buffer is too small.
    // Both cases fall back to a path relative to ".".
    const CString base = length > 0 && length < sizeof(current) ? CString(current) : CString(".");
    return base + "/DataFile/MusicFile/Report";
}

}  // namespace

void CDataViewDlg::OnExport()
{
    // In any other device mode the button does nothing and shows no message.
    if (g_deviceMode == 1 || g_deviceMode == 2)
        ExportList("Report");
}

void CDataViewDlg::ExportList(const CString& sheet)
{
    if (m_list.GetItemCount() == 0)
        return;
    const CString driver = FindExcelDriver();
    CString path;
    if (!ChooseExportFile(path))
        return;
    CString detail;
    // ShowExportFailure takes detail by reference and reads it only after ExportTable has
    // returned, so it sees the text set there. Passing it by value would let the empty string be
    // copied first.
    ShowExportFailure(ExportTable(ReadTable(), sheet, driver, path, detail), detail);
}

// The layer's own driver ends the offered list, so an installed Excel driver comes first and one is always found.
CString CDataViewDlg::FindExcelDriver()
{
    return FindDriverContaining(OdbcOfferedDrivers(kDriverListSize), "Excel");
}

bool CDataViewDlg::ChooseExportFile(CString& path)
{
    const CString folder = ReportFolder();
    // FALSE makes this a save dialog, "xls" is added to a name typed without an extension, and the
    // dialog itself asks before an existing file is chosen.
    CFileDialog dialog(FALSE, "xls", ProposedFileName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Excel(*.xls)|*.xls||", this);
    // m_ofn keeps just the pointer, so folder has to live until DoModal has returned.
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    dialog.m_ofn.lpstrTitle = g_langChinese ? "导出" : "Load";
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    std::error_code error;
    // The folders are made only after the user has confirmed, so cancelling leaves none behind.
    // Folders that already exist are no error.
    std::filesystem::create_directories(std::filesystem::path(path.c_str()).parent_path(), error);
    if (error) {
        // The failure is reported here, so the caller can treat false like a cancel and return
        // silently.
        ShowMessage("导出失败!", "The export failed!", CString(error.message().c_str()));
        return false;
    }
    return true;
}
