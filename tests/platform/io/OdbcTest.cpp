// The thin ODBC layer over unixODBC, on a private configuration: the list
// of installed drivers, and statements on the SQLite driver with texts
// bound as parameters, so that quotes in them are only data.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/io/OdbcDatabase.h"
#include "platform/io/OdbcDrivers.h"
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

class OdbcDatabaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (OdbcConfig::SqliteDriver().empty())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        config = std::make_unique<OdbcConfig>(OdbcDriverList{{"Test Driver", OdbcConfig::SqliteDriver()}});
    }
    std::string Stored() const
    {
        std::ifstream in(OdbcConfig::DataSourceFile().c_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const CString connect = "DRIVER={Test Driver};DSN=''";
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
    for (const CString& text : hostile)
        EXPECT_NE(stored.find(text.c_str()), std::string::npos) << text.c_str();
    EXPECT_NE(stored.find("CREATE TABLE [Sheet]"), std::string::npos) << "the table is still there";
}

TEST_F(OdbcDatabaseTest, FailuresCarryTheReason)
{
    CDatabase database;
    EXPECT_FALSE(database.ExecuteSQL("SELECT 1"));
    EXPECT_EQ(database.GetLastError(), "The database is not open");

    EXPECT_FALSE(database.OpenEx("DRIVER={No Such Driver};DSN=''"));
    EXPECT_FALSE(database.IsOpen());
    EXPECT_TRUE(database.GetLastError().Find("cannot be opened") >= 0) << database.GetLastError().c_str();

    ASSERT_TRUE(database.OpenEx(connect)) << database.GetLastError().c_str();
    EXPECT_FALSE(database.ExecuteSQL("CREATE NONSENSE"));
    EXPECT_GT(database.GetLastError().GetLength(), static_cast<int>(sizeof("The statement")));
}

}  // namespace
