// The spreadsheet export: the driver found in the offered list, the
// connection string and statements (names quoted, values only as
// parameters, unusable names and paths refused), and the export itself
// through the layer's own driver, read back as a workbook, which replaces
// the chosen file only when the whole table is written. An installed driver
// that ignores the file it is given is caught.

#include <gtest/gtest.h>

#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/io/OdbcDrivers.h"
#include "platform/io/SpreadsheetDriver.h"
#include "presets/ReportExport.h"
#include "presets/ReportRows.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OdbcConfig.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XlsReader.h"

namespace {

using namespace std::string_literals;

TEST(ReportExport, TheFirstDriverWhoseNameContainsTheWordIsChosen)
{
    // Names are separated by null bytes and an empty name ends the list. The s suffix keeps the
    // embedded nulls, where a plain literal would be cut at the first one. The rows fix the rules:
    // the first match wins, upper and lower case differ, a last name without its null is still
    // read, and a name behind two nulls is not seen.
    const struct {
        std::string names;
        const char* chosen;
    } cases[] = {
        {"SQLite3\0Microsoft Excel Driver (*.xls)\0Other Excel\0"s, "Microsoft Excel Driver (*.xls)"},
        {"SQLite3\0PostgreSQL\0"s, ""},
        {"excel lower case\0"s, ""},
        {"", ""},
        {"A\0Excel without its end"s, "Excel without its end"},
        {"A\0\0Excel after the end\0"s, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindDriverContaining(c.names, "Excel"), c.chosen) << c.names;
}

TEST(ReportExport, StatementsQuoteNamesAndLeaveValuesToParameters)
{
    // The brackets keep the dot of Front.Left inside the column name.
    EXPECT_EQ(BuildCreateTable("Report", {"Args", "Front.Left", "前左"}),
              "CREATE TABLE [Report] ([Args] TEXT, [Front.Left] TEXT, [前左] TEXT)");
    // One question mark stands for each column, so cell texts never become part of the statement.
    EXPECT_EQ(BuildInsertRow("Report", 3), "INSERT INTO [Report] VALUES (?, ?, ?)");
    EXPECT_EQ(BuildSpreadsheetConnectString("Microsoft Excel Driver (*.xls)", "/data/r.xls"),
              "DRIVER={Microsoft Excel Driver (*.xls)};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;"
              "CREATE_DB=\"/data/r.xls\";DBQ=/data/r.xls");
}

TEST(ReportExport, NamesAndPathsThatCannotBeQuotedAreRefused)
{
    // Names go between square brackets, so quotes and apostrophes do no harm there, while a
    // bracket could end the name early.
    const struct {
        const char* name;
        bool quotable;
    } names[] = {{"Front.Left", true}, {"O'Brien \"x\"", true}, {"", false}, {"a]b", false},
                 {"[a", false},        {"line\nbreak", false}};
    for (const auto& c : names)
        EXPECT_EQ(IsQuotableName(c.name), c.quotable) << c.name;
    // The driver name stands between braces, and the path appears twice, once in double quotes and
    // once bare. Any of these characters could therefore end a value early: "/a;DBQ=/etc/x.xls"
    // would add a second DBQ entry. A refusal is an empty string, which a caller has to test for
    // before connecting.
    const struct {
        const char* driver;
        const char* file;
    } refused[] = {{"Excel}", "/a.xls"}, {"Excel", "/a;DBQ=/etc/x.xls"}, {"Excel", "/a\".xls"},
                   {"Excel", "/a{b}.xls"}, {"Excel", "/a\n.xls"},         {"Excel", ""}};
    for (const auto& c : refused)
        EXPECT_EQ(BuildSpreadsheetConnectString(c.driver, c.file), "") << c.driver << " " << c.file;
}

// A record with a shelving band and a changed gain, as the report window lists it.
ReportTable KnownReport(bool chinese)
{
    // The row texts follow this global flag, so it is set before any text is fetched. It is put
    // back to 0 before the return, or later tests would start in Chinese.
    g_langChinese = chinese;
    CKTV_Data device;
    device.GetOutput(0)->GetBand(2)->SetLowShelf(1);
    device.GetOutput(3)->GetBand(3)->SetGainIndex(260);
    ReportTable table;
    table.columns = chinese ? std::vector<CString>{"参数", "前左", "前右", "后左", "后右", "超低"}
                            : std::vector<CString>{"Args", "Front.Left", "Front.Right", "Rear.Left", "Rear.Right", "Sub"};
    const std::vector<CString> names = ReportRowNames(chinese);
    for (const CString& name : names)
        table.rows.push_back({name});
    // Each row already holds its name, and every pass adds one cell to it, so the outputs end up
    // as columns in their order. The rows are indexed without a check: a column must not be longer
    // than the list of names.
    for (int output = 0; output < kReportOutputCount; ++output) {
        const std::vector<CString> column =
            ReportColumn(*device.GetOutput(output), CString::Formatted("%d.000MS", output));
        for (size_t row = 0; row < column.size(); ++row)
            table.rows[row].push_back(column[row]);
    }
    g_langChinese = 0;
    return table;
}

// Rows whose cells are all empty at the end of a sheet are no rows to a reader.
size_t UsedRows(const ReportTable& table)
{
    size_t used = 0;
    for (size_t row = 0; row < table.rows.size(); ++row)
        for (const CString& cell : table.rows[row])
            if (!cell.IsEmpty())
                used = row + 1;
    // Empty rows between filled ones still count. With text in rows 0 and 2 only, the result is 3.
    return used;
}

class ExportToWorkbook : public testing::Test {
protected:
    ExportFailure Export(const ReportTable& exported, const char* sheet = "Report",
                         const char* driver = kSpreadsheetDriverName)
    {
        // Emptied first because tests export several times in a loop, and a message from an
        // earlier pass would otherwise be taken for this one's.
        detail.Empty();
        return ExportTable(exported, sheet, driver, target, detail);
    }
    // The target's sheet, read back; a failure ends the test.
    void ReadBack()
    {
        // A fatal assertion leaves only the function it stands in, so callers wrap ReadBack in
        // ASSERT_NO_FATAL_FAILURE before they touch book.sheets[0].
        book = ReadXls(target);
        ASSERT_TRUE(book.read) << book.problems;
        EXPECT_EQ(book.problems, "");
        ASSERT_EQ(book.sheets.size(), 1u);
    }
    void ExpectOldFileAlone(const char* what) const
    {
        EXPECT_EQ(folder.ReadText("report.xls"), "old content") << what;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.xls"}) << what << ": no temporary file is left";
    }

    // The driver manager keeps the first configuration it reads, so every test reads this one.
    const OdbcConfig noDrivers{OdbcDriverList{}};
    // Must be declared before target, which is built from it; members are initialized in the order
    // of their declaration.
    TempFolder folder;
    const CString target = folder.Path("report.xls");
    // The cells hold SQL and quote characters on purpose. Pasted into a statement they would break
    // it; passed as parameters they have to come back as plain text.
    ReportTable table{{"Args", "Front.Left"}, {{"EQ1 Gain", "x'); DROP TABLE [Report]; --"}, {"Mute", "say \"it's\""}}};
    CString detail;
    XlsBook book;
};

TEST_F(ExportToWorkbook, TheFullReportOfAKnownRecordComesBackCellForCell)
{
    for (const bool chinese : {false, true}) {
        const ReportTable report = KnownReport(chinese);
        ASSERT_EQ(report.rows.size(), static_cast<size_t>(kReportRowCount));
        ASSERT_EQ(Export(report), ExportFailure::None) << detail.c_str();
        ASSERT_NO_FATAL_FAILURE(ReadBack());
        const XlsSheet& sheet = book.sheets[0];
        EXPECT_EQ(sheet.name, "Report");
        // The header takes row 0 of the sheet, which adds the 1 here and shifts every table row
        // down by one in the comparison below.
        EXPECT_EQ(sheet.rowCount, 1 + UsedRows(report)) << chinese;
        EXPECT_EQ(sheet.columnCount, report.columns.size());
        for (size_t column = 0; column < report.columns.size(); ++column)
            EXPECT_EQ(sheet.Text(0, column), report.columns[column]) << chinese;
        // All rows of the report are compared, even empty ones past the sheet's last row, for
        // which Text has to give an empty string.
        for (size_t row = 0; row < report.rows.size(); ++row)
            for (size_t column = 0; column < report.columns.size(); ++column)
                EXPECT_EQ(sheet.Text(row + 1, column), report.rows[row][column])
                    << chinese << " row " << row << " column " << column;
    }
}

TEST_F(ExportToWorkbook, TheWorkbookReplacesTheChosenFileAndLeavesAUsersTildeFileAlone)
{
    folder.WriteText("report.xls", "old content");
    // A file with this name could collide with a temporary file named after the target, so it must
    // survive the export with its content untouched.
    folder.WriteText("~report.xls", "the user's own");
    ASSERT_EQ(Export(table), ExportFailure::None) << detail.c_str();
    ASSERT_NO_FATAL_FAILURE(ReadBack());
    // Row 2 of the sheet is the second row of the table, as the header is row 0.
    EXPECT_EQ(book.sheets[0].Text(2, 1), "say \"it's\"");
    EXPECT_EQ(folder.ReadText("~report.xls"), "the user's own");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"report.xls", "~report.xls"}));
}

TEST_F(ExportToWorkbook, AFailedExportLeavesTheFileThatWasThere)
{
    folder.WriteText("report.xls", "old content");
    ReportTable tooLong = table;
    // One character more than the 32767 that an Excel cell can hold.
    tooLong.rows[0][1] = CString(std::string(32768, 'x'));
    // The cases fail at different stages. "Bad]Sheet" is stopped by the name check, "Bad:Sheet"
    // can be quoted but is refused when the sheet is written, and the unknown driver fails on
    // opening. The old file has to survive each of them.
    const struct {
        const char* what;
        const ReportTable& exported;
        const char* sheet;
        const char* driver;
        ExportFailure failure;
    } cases[] = {
        {"unquotable sheet", table, "Bad]Sheet", kSpreadsheetDriverName, ExportFailure::BadName},
        {"sheet the format refuses", table, "Bad:Sheet", kSpreadsheetDriverName, ExportFailure::Write},
        {"cell too long", tooLong, "Report", kSpreadsheetDriverName, ExportFailure::Write},
        {"no such driver", table, "Report", "Missing Excel Driver", ExportFailure::Open},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Export(c.exported, c.sheet, c.driver), c.failure) << c.what;
        // A bad name is reported by its failure code alone, while the other failures must bring a
        // text that explains them.
        EXPECT_EQ(detail.IsEmpty(), c.failure == ExportFailure::BadName) << c.what << ": " << detail.c_str();
        ExpectOldFileAlone(c.what);
    }
    CString unused;
    // Called directly because the fixture's Export always writes to target, and here the path
    // itself is what must be refused.
    EXPECT_EQ(ExportTable(table, "Report", kSpreadsheetDriverName, folder.Path("bad;name.xls"), unused),
              ExportFailure::BadPath);
}

TEST_F(ExportToWorkbook, AWorkbookThatCannotBeWrittenLeavesTheFileThatWasThere)
{
    folder.WriteText("report.xls", "old content");
    ExportFailure failure = ExportFailure::None;
    {
        // The limit lasts only for this block, so it is gone before the results are checked and
        // the folder is read.
        const FileSizeLimit limit(1024);
        failure = Export(table);
    }
    EXPECT_EQ(failure, ExportFailure::Write);
    EXPECT_NE(detail.Find("cannot be written"), -1) << detail.c_str();
    ExpectOldFileAlone("failed write");
}

// Debian's SQLite driver, installed under an Excel name, comes before the
// layer's own and takes its file from Database=, not from DBQ.
TEST_F(ExportToWorkbook, AnInstalledDriverThatWritesNoFileIsCaught)
{
    if (OdbcConfig::SqliteDriver().empty())
        GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    const OdbcConfig installed(OdbcDriverList{{"SQLite Excel Driver", OdbcConfig::SqliteDriver()}});
    // Makes sure the search really picks the installed driver; the NoFile result below would mean
    // little otherwise.
    EXPECT_EQ(FindDriverContaining(OdbcOfferedDrivers(2000), "Excel"), "SQLite Excel Driver");
    folder.WriteText("report.xls", "old content");
    // Neither opening nor writing is reported as failed here, so the missing file is the only sign
    // that the export did not work.
    EXPECT_EQ(Export(table, "Report", "SQLite Excel Driver"), ExportFailure::NoFile) << detail.c_str();
    ExpectOldFileAlone("driver without a file");
}

}  // namespace
