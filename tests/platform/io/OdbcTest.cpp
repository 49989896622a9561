// The thin ODBC layer over unixODBC, on a private configuration: the list
// of installed drivers and the offered list that ends with the layer's own
// spreadsheet driver, and statements on the SQLite driver, reached with no
// data source, with texts bound as parameters, so that quotes in them are
// only data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/io/OdbcDatabase.h"
#include "platform/io/OdbcDrivers.h"
#include "platform/io/SpreadsheetDriver.h"
#include "tests/support/OdbcConfig.h"

namespace {

using namespace std::string_literals;

TEST(OdbcDrivers, ListsTheInstalledDriversInOrderAndOnlyWholeNames)
{
    const OdbcConfig config(OdbcDriverList{{"First Driver", "/nowhere/a.so"}, {"Microsoft Excel Driver (*.xls)", "/nowhere/b.so"}});
    const struct {
        size_t size;
        std::string names;
    } cases[] = {
        {2000, "First Driver\0Microsoft Excel Driver (*.xls)\0"s},
        {20, "First Driver\0"s},  // the second name does not fit
        {1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OdbcInstalledDrivers(c.size), c.names) << c.size;
}

TEST(OdbcDrivers, NoDriversGiveAnEmptyList)
{
    const OdbcConfig config(OdbcDriverList{});
    EXPECT_EQ(OdbcInstalledDrivers(2000), "");
}

TEST(OdbcDrivers, TheLayersOwnSpreadsheetDriverIsOfferedAfterTheInstalledOnes)
{
    const OdbcConfig config(OdbcDriverList{{"First Driver", "/nowhere/a.so"}, {"Other Excel Driver", "/nowhere/b.so"}});
    const std::string own = kSpreadsheetDriverName + "\0"s;
    const struct {
        size_t size;
        std::string names;
    } cases[] = {
        {2000, "First Driver\0Other Excel Driver\0"s + own},
        {own.size() + 13, "First Driver\0"s + own},  // the installed ones get the room the own one leaves
        {own.size(), own},
        {own.size() - 1, "First Driver\0"s},  // no room for the own one
    };
    for (const auto& c : cases)
        EXPECT_EQ(OdbcOfferedDrivers(c.size), c.names) << c.size;
}

class OdbcDatabaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (OdbcConfig::SqliteDriver().empty())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        config = std::make_unique<OdbcConfig>(OdbcDriverList{{"Test Driver", OdbcConfig::SqliteDriver()}});
    }
    void TearDown() override { std::filesystem::remove(file.c_str()); }
    std::string Stored() const
    {
        std::ifstream in(file.c_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // No data source names the file: only the connection string brings it to the driver.
    const CString file = OdbcConfig::Folder() + "/chosen.db";
    const CString connect = "DRIVER={Test Driver};Database=" + file;
    std::unique_ptr<OdbcConfig> config;
};

TEST_F(OdbcDatabaseTest, BoundTextsReachTheFileAsTheyAre)
{
    CDatabase database;
    ASSERT_TRUE(database.OpenEx(connect)) << database.GetLastError().c_str();
    ASSERT_TRUE(database.ExecuteSQL("CREATE TABLE [Sheet] ([A.B] TEXT, [C] TEXT)")) << database.GetLastError().c_str();
    const std::vector<CString> hostile{"x'); DROP TABLE [Sheet]; --", "say \"hi\" it's"};
    ASSERT_TRUE(database.ExecuteWithTexts("INSERT INTO [Sheet] VALUES (?, ?)", hostile))
        << database.GetLastError().c_str();
    ASSERT_TRUE(database.ExecuteWithTexts("INSERT INTO [Sheet] VALUES (?, ?)", {"", "second"}));
    database.Close();
    EXPECT_FALSE(database.IsOpen());

    const std::string stored = Stored();
    EXPECT_EQ(stored.rfind("SQLite format 3", 0), 0u) << "the driver wrote the file the connection string chose";
    for (const CString& text : hostile)
        EXPECT_NE(stored.find(text.c_str()), std::string::npos) << text.c_str();
    EXPECT_NE(stored.find("CREATE TABLE [Sheet]"), std::string::npos) << "the table is still there";
}

TEST_F(OdbcDatabaseTest, FailuresCarryTheReason)
{
    CDatabase database;
    EXPECT_FALSE(database.ExecuteSQL("SELECT 1"));
    EXPECT_EQ(database.GetLastError(), "The database is not open");

    EXPECT_FALSE(database.OpenEx("DRIVER={No Such Driver};Database=" + file));
    EXPECT_FALSE(database.IsOpen());
    EXPECT_TRUE(database.GetLastError().Find("cannot be opened") >= 0) << database.GetLastError().c_str();

    ASSERT_TRUE(database.OpenEx(connect)) << database.GetLastError().c_str();
    EXPECT_FALSE(database.ExecuteSQL("CREATE NONSENSE"));
    EXPECT_GT(database.GetLastError().GetLength(), static_cast<int>(sizeof("The statement")));
}

}  // namespace
