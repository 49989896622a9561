// The report window: its list of five outputs in the current language with
// the delay of the listening position current at opening, columns that keep
// their widths, its print, and its export, clicked as a person does: a
// workbook read back with a real reader, Cancel, and an installed driver
// that writes no file.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <filesystem>

#include "controls/GraphViewFlags.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/ui/ButtonMessages.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/WindowMessages.h"
#include "presets/DataViewDlg.h"
#include "presets/ReportRows.h"
#include "res/ReportDialogIds.h"
#include "tests/presets/ModalScript.h"
#include "tests/support/OdbcConfig.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XlsReader.h"

namespace {

// Counted from 0 in the list. In the workbook the same row is one further down, below the titles.
constexpr int kDelayRow = 164;

// Each test gets a fresh dialog, made but not opened. Tests set the language and the listening
// position first and then call Open, because the list is filled with what holds at that moment.
class DataViewDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved = g_positionDelays;
        // Gives each delay a value that tells where it came from: position 2 and output 3 give
        // 203.
        for (int p = 0; p < kListenPositionCount; ++p)
            for (int o = 0; o < kOutputCount; ++o)
                g_positionDelays.memories[p].delays[o] = static_cast<WORD>(100 * p + o);
    }
    void TearDown() override
    {
        // The window goes before the globals it was filled from are put back. g_listenPosition is
        // not restored here, so a test that changes it sets it back itself.
        dialog.DestroyWindow();
        g_positionDelays = saved;
        g_langChinese = 0;
        g_deviceMode = 1;
    }
    void Open()
    {
        ASSERT_TRUE(dialog.Create(IDD_DATA_VIEW));
    }
    // A left click at the middle of the Export button, through Qt's input events.
    void ClickExport()
    {
        // The button must be on screen to be clicked like this; the click point is in the button's
        // own coordinates.
        dialog.ShowWindow(SW_SHOW);
        QWidget* button = dialog.GetDlgItem(IDC_REPORT_EXPORT)->Host()->Widget();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    CString Text(int id) const
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    // The delays as they were before SetUp wrote its pattern over them.
    PositionDelays saved{};
    // Declared before dialog, which is given its address, so that it is built first and destroyed
    // last.
    CKTV_Data device;
    // The window gets its delay text from this function. Plain sample counts let the tests work
    // out the expected text without any unit conversion.
    CDataViewDlg dialog{&device, [](int samples) { return CString::Formatted("%d samples", samples); }};
};

TEST_F(DataViewDlgTest, ListsFiveOutputsWithTheDelayOfTheCurrentPosition)
{
    g_listenPosition = 2;
    Open();
    g_listenPosition = 0;  // a later change does not reach the open window
    CListCtrl& list = dialog.m_list;
    ASSERT_EQ(list.GetItemCount(), kReportRowCount);
    ASSERT_EQ(list.GetHeaderCtrl()->GetItemCount(), 6);
    const char* titles[] = {"Args", "Front.Left", "Front.Right", "Rear.Left", "Rear.Right", "Sub"};
    for (int column = 0; column < 6; ++column) {
        char title[64] = {};
        HDITEM item{};
        // The mask names the fields GetItem is to fill; the text is written into the buffer given
        // in pszText, at most cchTextMax characters.
        item.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
        item.pszText = title;
        item.cchTextMax = sizeof(title);
        list.GetHeaderCtrl()->GetItem(column, &item);
        EXPECT_STREQ(title, titles[column]);
        EXPECT_EQ(item.fmt & HDF_CENTER, HDF_CENTER);
        EXPECT_EQ(item.cxy, 100);
    }
    EXPECT_EQ(list.GetItemText(kDelayRow, 0), "Delay");
    for (int output = 0; output < kReportOutputCount; ++output) {
        // Column 0 holds the row names, so output n is in column n + 1. At position 2 the first
        // output shows 200 samples and the last 204.
        EXPECT_EQ(list.GetItemText(kDelayRow, output + 1), CString::Formatted("%d samples", 200 + output));
        EXPECT_EQ(list.GetItemText(0, output + 1), device.GetOutput(output)->GetBand(0)->GetTypeText());
    }
    EXPECT_EQ(Text(IDC_REPORT_PRINT), "Print");
    EXPECT_EQ(Text(IDC_REPORT_EXPORT), "Export Excel");
}

TEST_F(DataViewDlgTest, ShowsChineseTextsWhenChineseIsChosen)
{
    // Has to come before Open, which writes the texts in the language set at that time.
    g_langChinese = 1;
    Open();
    EXPECT_EQ(dialog.m_list.GetItemText(0, 0), "均衡1类型");
    EXPECT_EQ(Text(IDC_REPORT_PRINT), "打印");
    EXPECT_EQ(Text(IDC_REPORT_EXPORT), "导出Excel");
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "参数值显示");
}

TEST_F(DataViewDlgTest, AnUnknownListeningPositionLeavesTheDelayRowEmpty)
{
    // No listening position has this number, so there is no delay to show, and the cell must be
    // empty rather than hold some other position's value.
    g_listenPosition = 7;
    Open();
    EXPECT_EQ(dialog.m_list.GetItemText(kDelayRow, 1), "");
    g_listenPosition = 0;
}

TEST_F(DataViewDlgTest, ColumnsCannotBeResized)
{
    Open();
    // The notification has an ANSI and a wide code, and a header may send either, so both must be
    // refused.
    for (UINT code : {HDN_BEGINTRACKA, HDN_BEGINTRACKW}) {
        NMHEADER header{};
        header.hdr.hwndFrom = dialog.m_list.GetHeaderCtrl()->GetSafeHwnd();
        header.hdr.code = code;
        // Sent to the list because a header notifies its parent. A nonzero answer to this
        // notification forbids the drag.
        EXPECT_NE(dialog.m_list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 0) << code;
    }
}

TEST_F(DataViewDlgTest, PrintsTheListWithItsHeaderAndPageNumbers)
{
    Open();
    TempFolder folder;
    const CString path = folder.Path("report.pdf");
    // Only the print request gets a file. Anything else is cancelled, and would still show up in
    // Kinds.
    ModalScript script([&](const ModalRequest& r) {
        return r.kind == ModalKind::Print ? ModalAnswer::Paths({path}) : ModalAnswer::Button(IDCANCEL);
    });
    // The same message a click on the button sends: the id in the low word, the notification code
    // in the high word and the button's handle in lParam.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REPORT_PRINT, BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_REPORT_PRINT)->GetSafeHwnd()));
    EXPECT_EQ(script.Kinds(), std::vector<ModalKind>{ModalKind::Print});
    // The list runs past row 164, too long for one page, so a single page would mean that rows
    // were lost.
    EXPECT_GE(CountPdfPages(folder.ReadText("report.pdf")), 2u);
}

TEST_F(DataViewDlgTest, ClickingExportWritesTheWholeListAsAWorkbookIntoTheChosenFile)
{
    const OdbcConfig config(OdbcDriverList{{"SQLite3", "/nowhere/sqlite.so"}});  // no Excel driver installed
    Open();
    const TempFolder folder;
    const CString target = folder.Path("chosen/report.xls");
    ModalScript script([&](const ModalRequest& r) {
        // A failure box would be answered with OK, so the test goes on and finds it in Kinds
        // instead of waiting for a person.
        return r.kind == ModalKind::SaveFile ? ModalAnswer::Paths({target}) : ModalAnswer::Button(IDOK);
    });
    ClickExport();
    ASSERT_EQ(script.Kinds(), std::vector<ModalKind>{ModalKind::SaveFile}) << "and no failure box";
    const ModalRequest& asked = script.asked[0];
    EXPECT_EQ(asked.caption, "Load");
    EXPECT_EQ(asked.defaultExtension, "xls");
    EXPECT_NE(asked.filter.Find("*.xls"), -1);
    EXPECT_NE(asked.initialPath.Find("/DataFile/MusicFile/Report/"), -1) << asked.initialPath.c_str();
    // The proposed name is the time alone: 4 digits for the year and 2 for each of the five other
    // parts make 14, and the extension adds 4.
    const std::string name = std::filesystem::path(asked.initialPath.c_str()).filename().string();
    EXPECT_EQ(name.size(), 18u) << name;  // year, month, day, hour, minute, second and ".xls"
    EXPECT_EQ(name.substr(14), ".xls");

    // Read from the path the script chose, not from the one the window proposed.
    const XlsBook book = ReadXls(target);
    ASSERT_TRUE(book.read) << book.problems;
    ASSERT_EQ(book.sheets.size(), 1u);
    const XlsSheet& sheet = book.sheets[0];
    EXPECT_EQ(sheet.name, "Report");
    const char* titles[] = {"Args", "Front.Left", "Front.Right", "Rear.Left", "Rear.Right", "Sub"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(sheet.Text(0, column), titles[column]);
    // Sheet row 0 holds the titles, so list row n is found in sheet row n + 1.
    for (int row = 0; row < kReportRowCount; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(sheet.Text(row + 1, column), dialog.m_list.GetItemText(row, column)) << row << " " << column;
    // Column 2 is the output with index 1, and 100 * 0 + 1 gives 1.
    EXPECT_EQ(sheet.Text(kDelayRow + 1, 2), "1 samples");  // listening position 0, output 2
}

TEST_F(DataViewDlgTest, TheChineseListIsExportedWithItsChineseTexts)
{
    const OdbcConfig config(OdbcDriverList{});
    g_langChinese = 1;
    Open();
    const TempFolder folder;
    ModalScript script([&](const ModalRequest& r) {
        // The file name is Chinese too, so the path as well as the cell texts must come through
        // whole.
        return r.kind == ModalKind::SaveFile ? ModalAnswer::Paths({folder.Path("报表.xls")}) : ModalAnswer::Button(IDOK);
    });
    ClickExport();
    ASSERT_EQ(script.Kinds(), std::vector<ModalKind>{ModalKind::SaveFile});
    EXPECT_EQ(script.asked[0].caption, "导出");
    const XlsBook book = ReadXls(folder.Path("报表.xls"));
    ASSERT_TRUE(book.read) << book.problems;
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets[0].Text(0, 1), "前左");
    EXPECT_EQ(book.sheets[0].Text(1, 0), "均衡1类型");
}

TEST_F(DataViewDlgTest, CancellingTheFileDialogWritesNothing)
{
    const OdbcConfig config(OdbcDriverList{});
    Open();
    // Cancels whatever is asked; a message box after the file dialog would appear in Kinds as a
    // second entry.
    ModalScript script([](const ModalRequest&) { return ModalAnswer::Button(IDCANCEL); });
    ClickExport();
    ASSERT_EQ(script.Kinds(), std::vector<ModalKind>{ModalKind::SaveFile}) << "and no box after it";
    // The proposed path is the one place a file could turn up, as the script chose none.
    EXPECT_FALSE(std::filesystem::exists(script.asked[0].initialPath.c_str())) << "the proposed file is not written";
}

// Debian's SQLite driver, installed under an Excel name, is chosen before the
// layer's own; it ignores the file the connection string names.
TEST_F(DataViewDlgTest, AnInstalledDriverThatWritesNoFileIsReportedAsSuch)
{
    if (OdbcConfig::SqliteDriver().empty())
        GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    // The driver's name contains Excel though the library behind it is SQLite, so the export picks
    // it and runs without an error, yet no workbook appears.
    const OdbcConfig config(OdbcDriverList{{"Test Excel Driver", OdbcConfig::SqliteDriver()}});
    Open();
    const TempFolder folder;
    // An existing file at the target shows whether a failed export damages what was there.
    folder.WriteText("report.xls", "old content");
    for (const int language : {0, 1}) {
        // The window is not opened again between the passes, so the message must follow the
        // language at the time of the export.
        g_langChinese = language;
        ModalScript script([&](const ModalRequest& r) {
            return r.kind == ModalKind::SaveFile ? ModalAnswer::Paths({folder.Path("report.xls")})
                                                 : ModalAnswer::Button(IDOK);
        });
        ClickExport();
        // The missing file must be noticed after the driver is done and reported in exactly one
        // box.
        EXPECT_EQ(script.Kinds(), (std::vector<ModalKind>{ModalKind::SaveFile, ModalKind::MessageBox}));
        ASSERT_EQ(script.BoxTexts().size(), 1u);
        EXPECT_EQ(script.BoxTexts()[0], language ? "导出失败!\n驱动程序没有写入文件!"
                                                 : "The export failed!\nThe spreadsheet driver wrote no file.");
    }
    EXPECT_EQ(folder.ReadText("report.xls"), "old content");
    // The old file is also the only one, so the failed export left no partial or temporary file
    // beside it.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.xls"});
}

TEST_F(DataViewDlgTest, ExportsOnlyInTheDevicesTwoLayoutsAndOnlyAListWithRows)
{
    Open();
    // Neither value is a layout that can be exported, so the command has to end before it asks for
    // a file.
    for (const int mode : {0, 3}) {
        g_deviceMode = mode;
        // Answers OK to everything, so an empty record comes from nothing being asked and not from
        // a cancelled request.
        ModalScript script([](const ModalRequest&) { return ModalAnswer::Button(IDOK); });
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REPORT_EXPORT, BN_CLICKED), 0);
        EXPECT_TRUE(script.asked.empty()) << mode;
    }
    // An empty list exports nothing either.
    g_deviceMode = 1;
    // The mode is valid again by now, so only the missing rows can stop the export.
    dialog.m_list.DeleteAllItems();
    ModalScript script([](const ModalRequest&) { return ModalAnswer::Button(IDOK); });
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REPORT_EXPORT, BN_CLICKED), 0);
    EXPECT_TRUE(script.asked.empty());
}

TEST_F(DataViewDlgTest, TheCloseCommandEndsTheWindowAsOkDoes)
{
    Open();
    dialog.ShowWindow(SW_SHOW);
    // The high word is 0, which equals BN_CLICKED, so the bare id already reads as a click.
    dialog.SendMessage(WM_COMMAND, IDC_REPORT_CLOSE, 0);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

}  // namespace
