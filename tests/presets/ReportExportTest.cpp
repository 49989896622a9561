// The spreadsheet export: the driver found in the installed list, the
// connection string and statements (names quoted, values only as
// parameters, unusable names and paths refused), and the export itself on
// the SQLite driver standing in for a spreadsheet driver, which replaces
// the chosen file only when the whole table is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "presets/ReportExport.h"
#include "tests/support/OdbcConfig.h"

namespace {

using namespace std::string_literals;

TEST(ReportExport, TheFirstDriverWhoseNameContainsTheWordIsChosen)
{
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
    EXPECT_EQ(BuildCreateTable("Report", {"Args", "Front.Left", "前左"}),
              "CREATE TABLE [Report] ([Args] TEXT, [Front.Left] TEXT, [前左] TEXT)");
    EXPECT_EQ(BuildInsertRow("Report", 3), "INSERT INTO [Report] VALUES (?, ?, ?)");
    EXPECT_EQ(BuildSpreadsheetConnectString("Microsoft Excel Driver (*.xls)", "/data/r.xls"),
              "DRIVER={Microsoft Excel Driver (*.xls)};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;"
              "CREATE_DB=\"/data/r.xls\";DBQ=/data/r.xls");
}

TEST(ReportExport, NamesAndPathsThatCannotBeQuotedAreRefused)
{
    const struct {
        const char* name;
        bool quotable;
    } names[] = {{"Front.Left", true}, {"O'Brien \"x\"", true}, {"", false}, {"a]b", false},
                 {"[a", false},        {"line\nbreak", false}};
    for (const auto& c : names)
        EXPECT_EQ(IsQuotableName(c.name), c.quotable) << c.name;
    const struct {
        const char* driver;
        const char* file;
    } refused[] = {{"Excel}", "/a.xls"}, {"Excel", "/a;DBQ=/etc/x.xls"}, {"Excel", "/a\".xls"},
                   {"Excel", "/a{b}.xls"}, {"Excel", "/a\n.xls"},         {"Excel", ""}};
    for (const auto& c : refused)
        EXPECT_EQ(BuildSpreadsheetConnectString(c.driver, c.file), "") << c.driver << " " << c.file;
}

class ExportThroughDriver : public testing::Test {
protected:
    void SetUp() override
    {
        if (OdbcConfig::SqliteDriver().empty())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        config = std::make_unique<OdbcConfig>(OdbcDriverList{{"Test Excel Driver", OdbcConfig::SqliteDriver()},
                                                             {"Broken Excel Driver", "/nowhere/none.so"}});
        table.columns = {"Args", "Front.Left"};
        table.rows = {{"EQ1 Gain", "x'); DROP TABLE [Report]; --"}, {"Mute", "say \"it's\""}, {"short"}};
    }
    void TearDown() override { std::filesystem::remove(target.c_str()); }
    std::string Written() const
    {
        std::ifstream in(target.c_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    const CString target = OdbcConfig::Folder() + "/report.xls";
    std::unique_ptr<OdbcConfig> config;
    ReportTable table;
};

TEST_F(ExportThroughDriver, TheTableReplacesTheChosenFileWithEveryTextAsItIs)
{
    std::ofstream(target.c_str()) << "old content";
    CString detail;
    ASSERT_EQ(ExportTable(table, "Report", "Test Excel Driver", target, detail), ExportFailure::None)
        << detail.c_str();
    const std::string written = Written();
    EXPECT_EQ(written.rfind("SQLite format 3", 0), 0u) << "the driver's file took the old one's place";
    EXPECT_NE(written.find("CREATE TABLE [Report] ([Args] TEXT, [Front.Left] TEXT)"), std::string::npos);
    for (const char* text : {"x'); DROP TABLE [Report]; --", "say \"it's\"", "EQ1 Gain", "short"})
        EXPECT_NE(written.find(text), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(OdbcConfig::DataSourceFile().c_str())) << "no temporary file is left";
}

TEST_F(ExportThroughDriver, AFailedExportLeavesTheFileThatWasThere)
{
    std::ofstream(target.c_str()) << "old content";
    const struct {
        const char* driver;
        const char* sheet;
        ExportFailure failure;
    } cases[] = {
        {"Broken Excel Driver", "Report", ExportFailure::Open},
        {"Test Excel Driver", "Bad]Sheet", ExportFailure::BadName},
    };
    for (const auto& c : cases) {
        CString detail;
        EXPECT_EQ(ExportTable(table, c.sheet, c.driver, target, detail), c.failure) << c.driver;
        EXPECT_EQ(Written(), "old content") << c.driver;
        EXPECT_FALSE(std::filesystem::exists(OdbcConfig::DataSourceFile().c_str())) << c.driver;
    }
    CString detail;
    EXPECT_EQ(ExportTable(table, "Report", "Test Excel Driver", OdbcConfig::Folder() + "/bad;name.xls", detail),
              ExportFailure::BadPath);
}

}  // namespace
