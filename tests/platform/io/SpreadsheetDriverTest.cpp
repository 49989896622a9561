// The layer's own spreadsheet driver behind CDatabase: which connection
// strings open a session, the only statements it runs, the limits of the
// format it refuses, and the workbook it writes at close, read back with a
// real reader.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/OdbcDatabase.h"
#include "platform/io/SpreadsheetDriver.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XlsReader.h"

namespace {

using Row = std::vector<CString>;

// Names the file twice, as CREATE_DB and as DBQ, because the driver opens a session only when both
// are there and agree. `namesRow` is "1" to make the column names the first row of the sheet and
// "0" to leave them out.
CString ConnectTo(const CString& file, const char* namesRow = "1")
{
    return CString::Formatted("DRIVER={%s};DSN='';FIRSTROWHASNAMES=%s;READONLY=FALSE;CREATE_DB=\"%s\";DBQ=%s",
                              kSpreadsheetDriverName, namesRow, file.c_str(), file.c_str());
}

// The nth CJK ideograph from U+4E00: one UTF-16 unit, three UTF-8 bytes.
CString Ideograph(int n)
{
    // Packs the code point into the three-byte UTF-8 form: n = 0 gives E4 B8 80. That form fits
    // here as long as n is not negative and the result stays below the surrogates at 0xD800.
    const auto c = static_cast<unsigned>(0x4E00 + n);
    return CString(std::string{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (c & 0x3F))});
}

// Counts copies of the text and not characters: three characters repeated 6000 times make 18000.
// Zero copies give an empty string.
CString Repeated(const char* text, size_t times)
{
    CString repeated;
    for (size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

class SpreadsheetDriverTest : public testing::Test {
protected:
    // Opens a session on `file` and makes the sheet; a failure ends the test.
    void Start(const Row& columns, const char* sheet = "Report", const char* namesRow = "1")
    {
        // Some tests have already opened this database when they call Start, so OpenEx also has to
        // work on an open one. An ASSERT here leaves only this helper, which is why callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(database.OpenEx(ConnectTo(file, namesRow))) << database.GetLastError().c_str();
        // For the columns A and B this gives CREATE TABLE [Report] ([A] TEXT, [B] TEXT), and the
        // insert statement becomes INSERT INTO [Report] VALUES (?, ?).
        CString create = CString("CREATE TABLE [") + sheet + "] (";
        for (size_t i = 0; i < columns.size(); ++i)
            create += (i ? ", [" : "[") + columns[i] + "] TEXT";
        ASSERT_TRUE(database.ExecuteSQL(create + ")")) << database.GetLastError().c_str();
        insert = CString("INSERT INTO [") + sheet + "] VALUES (";
        for (size_t i = 0; i < columns.size(); ++i)
            insert += i ? ", ?" : "?";
        insert += ")";
    }
    // Needs Start first, which builds the statement. The result is returned unchecked because
    // several tests expect a refusal.
    bool Add(const Row& row) { return database.ExecuteWithTexts(insert, row); }
    // Closes the session and reads the workbook; a failure ends the test.
    void Finish(XlsRows rows = XlsRows::All)
    {
        // The workbook is written by Close, so there is nothing to read before it.
        ASSERT_TRUE(database.Close()) << database.GetLastError().c_str();
        book = ReadXls(file, rows);
        ASSERT_TRUE(book.read) << book.problems;
        EXPECT_EQ(book.problems, "") << "the reader had no warning";
        // Sheet() takes the first sheet without looking, so it may be used only after this has
        // held.
        ASSERT_EQ(book.sheets.size(), 1u);
    }
    const XlsSheet& Sheet() const { return book.sheets[0]; }
    // Compares the number of rows exactly, but only those cells that are listed: a row given with
    // fewer columns leaves the others unchecked.
    void ExpectRows(const std::vector<Row>& rows) const
    {
        EXPECT_EQ(Sheet().rowCount, rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                EXPECT_EQ(Sheet().Text(r, c), rows[r][c]) << "row " << r << " column " << c;
    }

    // Declared first because `file` is built from it, and so destroyed last, after the database
    // that writes into it.
    TempFolder folder;
    const CString file = folder.Path("book.xls");
    CDatabase database;
    CString insert;
    XlsBook book;
};

TEST_F(SpreadsheetDriverTest, OpensOnlyANewWritableWorkbookNamedTwice)
{
    const CString f = file;
    // The keyword and the driver's name may be in any case, and FIRSTROWHASNAMES may be left out.
    // A session is refused when either file entry is missing, when the two differ, or when
    // READONLY is TRUE or 1.
    const struct {
        CString connect;
        bool opens;
    } cases[] = {
        {ConnectTo(f), true},
        {CString::Formatted("driver={dsp tuner excel driver (*.xls)};CREATE_DB=\"%s\";DBQ=%s", f.c_str(), f.c_str()), true},
        {CString::Formatted("DRIVER={%s};CREATE_DB=\"%s\"", kSpreadsheetDriverName, f.c_str()), false},
        {CString::Formatted("DRIVER={%s};DBQ=%s", kSpreadsheetDriverName, f.c_str()), false},
        {CString::Formatted("DRIVER={%s};CREATE_DB=\"%s.other\";DBQ=%s", kSpreadsheetDriverName, f.c_str(), f.c_str()),
         false},
        {CString::Formatted("DRIVER={%s};READONLY=TRUE;CREATE_DB=\"%s\";DBQ=%s", kSpreadsheetDriverName, f.c_str(),
                            f.c_str()),
         false},
        {CString::Formatted("DRIVER={%s};READONLY=1;CREATE_DB=\"%s\";DBQ=%s", kSpreadsheetDriverName, f.c_str(),
                            f.c_str()),
         false},
    };
    for (const auto& c : cases) {
        CDatabase session;
        EXPECT_EQ(session.OpenEx(c.connect), c.opens) << c.connect.c_str();
        EXPECT_EQ(session.IsOpen(), c.opens) << c.connect.c_str();
        // The error text is empty exactly when the session opened.
        EXPECT_EQ(session.GetLastError().IsEmpty(), c.opens) << c.connect.c_str();
        // Closing succeeds even where opening was refused.
        EXPECT_TRUE(session.Close());
    }
    EXPECT_FALSE(std::filesystem::exists(file.c_str())) << "a session that made no sheet writes nothing";
}

TEST_F(SpreadsheetDriverTest, APathInBracesMayHoldTheSeparator)
{
    const CString odd = folder.Path("a;b.xls");
    // Semicolons separate the entries, so the one in "a;b.xls" has to be shielded in both places:
    // by quotes in CREATE_DB and by braces in DBQ.
    ASSERT_TRUE(database.OpenEx(CString::Formatted("DRIVER={%s};CREATE_DB=\"%s\";DBQ={%s}", kSpreadsheetDriverName,
                                                   odd.c_str(), odd.c_str())))
        << database.GetLastError().c_str();
    // Making the sheet is enough to get a file, even with no rows added.
    ASSERT_TRUE(database.ExecuteSQL("CREATE TABLE [S] ([A] TEXT)"));
    ASSERT_TRUE(database.Close());
    EXPECT_TRUE(std::filesystem::exists(odd.c_str()));
}

TEST_F(SpreadsheetDriverTest, RunsOnlyTheStatementsOfAnExport)
{
    ASSERT_TRUE(database.OpenEx(ConnectTo(file)));
    EXPECT_FALSE(database.ExecuteWithTexts("INSERT INTO [Report] VALUES (?)", {"x"})) << "no sheet yet";
    ASSERT_NO_FATAL_FAILURE(Start({"A", "B"}));
    // Most of these are a single detail away from a statement that works. A session holds one
    // sheet, so even the well-formed second CREATE TABLE fails. For INSERT, the placeholders and
    // the texts must both match the two columns: two placeholders with one or three texts are
    // refused, and so is one of each.
    const struct {
        const char* sql;
        Row texts;
    } refused[] = {
        {"SELECT * FROM [Report]", {}},
        {"DROP TABLE [Report]", {}},
        {"CREATE TABLE [Second] ([A] TEXT)", {}},
        {"CREATE TABLE Other ([A] TEXT)", {}},
        {"CREATE TABLE [Other] ([A] INTEGER)", {}},
        {"CREATE TABLE [Other] ()", {}},
        {"INSERT INTO [Report] VALUES ('x', 'y')", {}},
        {"INSERT INTO [Report] VALUES (?, ?); DROP TABLE [Report]", {"x", "y"}},
        {"INSERT INTO [Other] VALUES (?, ?)", {"x", "y"}},
        {"INSERT INTO [Report] VALUES (?)", {"x"}},
        {"INSERT INTO [Report] VALUES (?, ?)", {"x"}},
        {"INSERT INTO [Report] VALUES (?, ?)", {"x", "y", "z"}},
        {"INSERT INTO [Report] (A, B) VALUES (?, ?)", {"x", "y"}},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(database.ExecuteWithTexts(c.sql, c.texts)) << c.sql;
        EXPECT_FALSE(database.GetLastError().IsEmpty()) << c.sql;
    }
    // The refusals leave the session usable and add no row, which the exact row count below
    // confirms.
    EXPECT_TRUE(Add({"kept", "row"}));
    EXPECT_TRUE(database.ExecuteWithTexts("  insert   into [Report]values(?,?)  ", {"any", "spacing"}));
    ASSERT_NO_FATAL_FAILURE(Finish());
    ExpectRows({{"A", "B"}, {"kept", "row"}, {"any", "spacing"}});
}

TEST_F(SpreadsheetDriverTest, SheetNamesTheFormatCannotHoldAreRefused)
{
    // Six names hold a character that is not allowed, and the last one is 32 characters long, one
    // too many.
    for (const char* sheet : {"a:b", "a\\b", "a/b", "a?b", "a*b", "a[b", "12345678901234567890123456789012"}) {
        CDatabase session;
        ASSERT_TRUE(session.OpenEx(ConnectTo(file)));
        EXPECT_FALSE(session.ExecuteSQL(CString("CREATE TABLE [") + sheet + "] ([A] TEXT)")) << sheet;
        // Both kinds of bad name get the same message, which states the length limit.
        EXPECT_NE(session.GetLastError().Find("31 characters"), -1) << sheet;
    }
    // 31 characters, counted as characters and not as bytes.
    ASSERT_NO_FATAL_FAILURE(Start({"A"}, "参数报表参数报表参数报表参数报表参数报表参数报表参数报表参数报"));
    ASSERT_NO_FATAL_FAILURE(Finish());
    // The name is 93 bytes in UTF-8, so a limit counted in bytes would have refused or cut it.
    EXPECT_EQ(Sheet().name, "参数报表参数报表参数报表参数报表参数报表参数报表参数报表参数报");
}

TEST_F(SpreadsheetDriverTest, ColumnsAndCellsBeyondTheFormatsLimitsAreRefused)
{
    // One column more than the 256 allowed, named c0 to c256.
    const Row tooMany(257, "c");
    ASSERT_TRUE(database.OpenEx(ConnectTo(file)));
    std::string create = "CREATE TABLE [Wide] ([c0] TEXT";
    for (size_t i = 1; i < tooMany.size(); ++i)
        create += ", [c" + std::to_string(i) + "] TEXT";
    EXPECT_FALSE(database.ExecuteSQL(CString(create + ")")));
    EXPECT_NE(database.GetLastError().Find("256 columns"), -1) << database.GetLastError().c_str();
    // A column name becomes a cell of the first row, so the limit for cell texts holds for it too:
    // 32768 is one over.
    EXPECT_FALSE(database.ExecuteSQL(CString("CREATE TABLE [Long] ([") + Repeated("x", 32768) + "] TEXT)"));

    ASSERT_NO_FATAL_FAILURE(Start({"A", "B"}));
    const CString longest = Repeated("中", 32767);  // characters count, not the three bytes of each
    EXPECT_FALSE(Add({longest + "x", ""}));
    EXPECT_NE(database.GetLastError().Find("32767 characters"), -1) << database.GetLastError().c_str();
    // Text has to be valid UTF-8. Here \xC3 starts a sequence of two bytes but a space follows,
    // and the next line spells a slash in two bytes where one is required.
    EXPECT_FALSE(Add({"bad \xC3 byte", ""}));
    EXPECT_FALSE(Add({"overlong \xC0\xAF slash", ""}));
    EXPECT_TRUE(Add({longest, "fits"}));
    ASSERT_NO_FATAL_FAILURE(Finish());
    // The refused rows left no trace, and the longest text allowed, 98301 bytes in UTF-8, comes
    // back complete.
    ExpectRows({{"A", "B"}, {longest, "fits"}});
}

TEST_F(SpreadsheetDriverTest, TextsComeBackAsWrittenAndEmptyCellsStayEmpty)
{
    ASSERT_NO_FATAL_FAILURE(Start({"Args", "Front.Left", "前左"}));
    const std::vector<Row> rows = {
        {"say \"it's\"", "x'); DROP TABLE [Report]; --", "均衡1类型"},
        {"", "middle only", ""},
        {"tab\tand\nline", "😀 outside the basic plane", "  spaces  "},
        {"", "", ""},
        {"last", "", ""},
    };
    for (const Row& row : rows)
        ASSERT_TRUE(Add(row)) << database.GetLastError().c_str();
    ASSERT_NO_FATAL_FAILURE(Finish());
    EXPECT_EQ(Sheet().name, "Report");
    // The row of three empty texts still counts as a row, and the later one keeps its place below
    // it.
    ExpectRows({{"Args", "Front.Left", "前左"}, rows[0], rows[1], rows[2], rows[3], rows[4]});
    EXPECT_EQ(Sheet().columnCount, 3u);
    // Sheet row 2 is rows[1], as the column names take row 0. An empty text leaves the cell empty
    // instead of storing a text of length zero.
    EXPECT_EQ(Sheet().rows[2][0].type, XlsCell::Type::Empty);
    EXPECT_EQ(Sheet().rows[2][1].type, XlsCell::Type::Text);
}

TEST_F(SpreadsheetDriverTest, WithoutTheNamesRowTheRowsStartTheSheet)
{
    // The column names are still needed to make the sheet and to fix the number of values; they
    // just do not appear in it.
    ASSERT_NO_FATAL_FAILURE(Start({"A", "B"}, "Report", "0"));
    ASSERT_TRUE(Add({"first", "row"}));
    ASSERT_NO_FATAL_FAILURE(Finish());
    ExpectRows({{"first", "row"}});
}

// Over 8224 bytes the shared string table goes on in CONTINUE records; a
// string may break between two of them, even in the middle of its characters.
TEST_F(SpreadsheetDriverTest, AStringTableLongerThanARecordGoesOnInContinueRecords)
{
    ASSERT_NO_FATAL_FAILURE(Start({"Name", "Value"}));
    // Starts with the names row so that the list can serve as the expected sheet; the loop that
    // adds rows therefore begins at 1.
    std::vector<Row> rows = {{"Name", "Value"}};
    for (int i = 0; i < 3000; ++i)
        rows.push_back({CString::Formatted("参数 %d", i), CString::Formatted("value %d with some length", i * 7)});
    // 18000 characters take 36000 bytes at two bytes each, so this single string runs over several
    // records.
    rows.push_back({Repeated("长文本", 6000), "a string longer than two records"});
    rows.push_back({"repeated", "repeated"});
    for (size_t r = 1; r < rows.size(); ++r)
        ASSERT_TRUE(Add(rows[r]));
    ASSERT_NO_FATAL_FAILURE(Finish());
    ExpectRows(rows);
}

// The first record holds 8216 bytes of strings after the two counts; a
// string takes 3 bytes and 2 per character. 1643 strings of one character
// leave 1 byte, too little for the next string's start; 104 of 38 characters
// fill the record exactly.
TEST_F(SpreadsheetDriverTest, StringsThatMeetARecordsEndGoOnInTheNextRecordWhole)
{
    // The first part of each count fills the first record, the second goes beyond it. Strings of
    // 38 characters take 79 bytes, and 104 of them make 8216. The 120 more take 9480 bytes, over
    // the 8224 of a second record, so a third is reached too.
    const struct {
        int count;
        int length;
    } fills[] = {{1643 + 3, 1}, {104 + 120, 38}};
    for (const auto& fill : fills) {
        CDatabase session;
        const CString path = folder.Path(CString::Formatted("fill%d.xls", fill.length));
        // Without the names row, since the column name would be one more string in the table and
        // would shift the point where the record ends.
        ASSERT_TRUE(session.OpenEx(ConnectTo(path, "0")));
        ASSERT_TRUE(session.ExecuteSQL("CREATE TABLE [S] ([A] TEXT)"));
        std::vector<CString> texts;
        for (int i = 0; i < fill.count; ++i) {
            // Distinct texts, so that each is a string of its own in the table.
            texts.push_back(fill.length == 1 ? Ideograph(i) : CString::Formatted("%038d", i));
            ASSERT_TRUE(session.ExecuteWithTexts("INSERT INTO [S] VALUES (?)", {texts.back()}));
        }
        ASSERT_TRUE(session.Close()) << session.GetLastError().c_str();
        const XlsBook read = ReadXls(path);
        ASSERT_TRUE(read.read) << read.problems;
        EXPECT_EQ(read.problems, "");
        ASSERT_EQ(read.sheets.size(), 1u);
        ASSERT_EQ(read.sheets[0].rowCount, texts.size()) << fill.length;
        for (size_t r = 0; r < texts.size(); ++r)
            EXPECT_EQ(read.sheets[0].Text(r, 0), texts[r]) << fill.length << " row " << r;
    }
}

// 65536 rows of eight cells need more FAT sectors than the compound file's
// header can list, so the file also has DIFAT sectors.
TEST_F(SpreadsheetDriverTest, AFullHeightSheetIsWrittenAndOneRowMoreRefused)
{
    const Row columns = {"a", "b", "c", "d", "e", "f", "g", "h"};
    ASSERT_NO_FATAL_FAILURE(Start(columns));
    const Row row = {"1", "2", "3", "4", "5", "6", "7", "8"};
    // Begins at 1 because the names row already counts towards the limit: 65535 rows are added
    // here. The last one is marked at both ends so that it can be recognized later.
    for (size_t r = 1; r < SpreadsheetSession::kMaxRows; ++r)
        ASSERT_TRUE(Add(r + 1 == SpreadsheetSession::kMaxRows ? Row{"last", "", "", "", "", "", "", "end"} : row)) << r;
    EXPECT_FALSE(Add(row));
    EXPECT_NE(database.GetLastError().Find("65536 rows"), -1) << database.GetLastError().c_str();
    // Only the first and the last row are loaded, so rows[1] below is the bottom of the sheet and
    // not its second row.
    ASSERT_NO_FATAL_FAILURE(Finish(XlsRows::Corners));
    // The header lists 109 FAT sectors, each covering 128 sectors of 512 bytes, together 7143424
    // bytes. A smaller file would not need the DIFAT sectors this test is about.
    EXPECT_GT(std::filesystem::file_size(file.c_str()), 109u * 128u * 512u);
    EXPECT_EQ(Sheet().rowCount, SpreadsheetSession::kMaxRows);
    EXPECT_EQ(Sheet().columnCount, 8u);
    ASSERT_EQ(Sheet().rows.size(), 2u);
    EXPECT_EQ(Sheet().Text(0, 7), "h");
    EXPECT_EQ(Sheet().Text(1, 0), "last");
    EXPECT_EQ(Sheet().Text(1, 7), "end");
}

// The file-size limit makes the write itself fail while the old file is there.
TEST_F(SpreadsheetDriverTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    // Has to be there before the session closes, since Close is what replaces the file.
    folder.WriteText("book.xls", "old content");
    ASSERT_NO_FATAL_FAILURE(Start({"A"}));
    ASSERT_TRUE(Add({"new"}));
    bool closed = true;
    {
        // Lives only for the block around Close, so the checks afterwards can write and read files
        // without the limit.
        const FileSizeLimit limit(1024);
        closed = database.Close();
    }
    EXPECT_FALSE(closed);
    EXPECT_NE(database.GetLastError().Find("cannot be written"), -1) << database.GetLastError().c_str();
    // A failed Close still ends the session, yet the reason stays available from GetLastError.
    EXPECT_FALSE(database.IsOpen());
    EXPECT_EQ(folder.ReadText("book.xls"), "old content");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"book.xls"}) << "no temporary file is left";
}

}  // namespace
