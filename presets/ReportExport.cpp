/*
 * Exports a table of texts through an ODBC driver. ExportTable checks the names, picks a temporary
 * path and builds the connection string; WriteThroughDriver opens the database, and WriteTable
 * creates the sheet and inserts the rows one by one. The finished file is then renamed over the
 * chosen one. The failure code tells which step stopped the export, and the detail text is set
 * only when the driver failed. The statement builders quote names without checking them, so names
 * must pass IsQuotableName first.
 */
#include "presets/ReportExport.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "platform/io/OdbcDatabase.h"

namespace {

bool HasControlCharacter(const CString& text)
{
    // The string is built with its full length so that an embedded NUL is found too. The cast
    // matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be negative and
    // count as control characters.
    for (const char c : std::string(text.c_str(), static_cast<size_t>(text.GetLength())))
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

bool HasAnyOf(const CString& text, const char* characters)
{
    // This search ends at the first NUL, so callers run HasControlCharacter before it, which
    // refuses such a text.
    return std::string(text.c_str()).find_first_of(characters) != std::string::npos;
}

CString Quoted(const CString& name)
{
    return "[" + name + "]";
}

// Atomic, so that exports running at once in this process draw different numbers.
std::atomic<unsigned> g_temporaryCounter{0};

// The file the driver writes before it replaces the chosen one: beside it,
// with the same extension, and named after this process and a counter so
// that it is no file of the user's.
CString TemporaryFileFor(const CString& file)
{
    const std::filesystem::path path(file.c_str());
    for (;;) {
        // For "out/list.xls", process 42 and counter 0 this gives "out/~list.42-0.xls". Staying in
        // the same folder lets the final rename work within one file system.
        const std::string name = "~" + path.stem().string() + "." + std::to_string(getpid()) + "-" +
                                 std::to_string(g_temporaryCounter.fetch_add(1)) + path.extension().string();
        const std::filesystem::path temporary = path.parent_path() / name;
        // A folder that cannot be looked into fails the driver's write, which says why.
        std::error_code error;
        if (!std::filesystem::exists(temporary, error))
            return CString(temporary.string());
    }
}

ExportFailure WriteTable(CDatabase& database, const ReportTable& table, const CString& sheet, CString& detail)
{
    if (!database.ExecuteSQL(BuildCreateTable(sheet, table.columns))) {
        detail = database.GetLastError();
        return ExportFailure::Write;
    }
    const CString insert = BuildInsertRow(sheet, table.columns.size());
    for (const std::vector<CString>& row : table.rows) {
        std::vector<CString> cells = row;
        // The insert has one marker per column, so the row is fitted to that count: with three
        // columns, a row of two texts gets an empty third cell, and a row of four loses its last.
        cells.resize(table.columns.size());
        if (!database.ExecuteWithTexts(insert, cells)) {
            detail = database.GetLastError();
            return ExportFailure::Write;
        }
    }
    return ExportFailure::None;
}

// The driver finishes its file only when it closes, so a failed close fails the export.
ExportFailure WriteThroughDriver(const ReportTable& table, const CString& sheet, const CString& connect,
                                 CString& detail)
{
    CDatabase database;
    if (!database.OpenEx(connect, CDatabase::noOdbcDialog)) {
        detail = database.GetLastError();
        return ExportFailure::Open;
    }
    const ExportFailure written = WriteTable(database, table, sheet, detail);
    // Close stands first in the condition so that it runs after a failed write as well; the
    // message of that earlier failure is then kept.
    if (!database.Close() && written == ExportFailure::None) {
        detail = database.GetLastError();
        return ExportFailure::Write;
    }
    return written;
}

}  // namespace

CString FindDriverContaining(const std::string& names, const char* part)
{
    // An empty name ends the list, as does a last name without its NUL. In "ab\0cd\0\0" with the
    // part "d", the first name ends at 2, the search goes on at 3 and returns "cd". The comparison
    // is case-sensitive.
    for (size_t at = 0; at < names.size();) {
        const size_t end = names.find('\0', at);
        const std::string name = names.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (name.empty())
            break;
        if (name.find(part) != std::string::npos)
            return CString(name.c_str());
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return CString();
}

bool IsQuotableName(const CString& name)
{
    return !name.IsEmpty() && !HasControlCharacter(name) && !HasAnyOf(name, "[]");
}

CString BuildSpreadsheetConnectString(const CString& driver, const CString& file)
{
    // The driver name stands inside braces, so a brace in it would break the value.
    if (driver.IsEmpty() || HasControlCharacter(driver) || HasAnyOf(driver, "{}"))
        return CString();
    // The path appears twice, in quotes after CREATE_DB and bare after DBQ, so both the quote and
    // the semicolon are refused.
    if (file.IsEmpty() || HasControlCharacter(file) || HasAnyOf(file, "\";{}"))
        return CString();
    return CString::Formatted("DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"%s\";DBQ=%s",
                              driver.c_str(), file.c_str(), file.c_str());
}

CString BuildCreateTable(const CString& table, const std::vector<CString>& columns)
{
    CString sql = "CREATE TABLE " + Quoted(table) + " (";
    // Table "S" with columns "a" and "b" gives CREATE TABLE [S] ([a] TEXT, [b] TEXT).
    for (size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + Quoted(columns[i]) + " TEXT";
    return sql + ")";
}

CString BuildInsertRow(const CString& table, size_t columnCount)
{
    CString sql = "INSERT INTO " + Quoted(table) + " VALUES (";
    for (size_t i = 0; i < columnCount; ++i)
        sql += i ? ", ?" : "?";
    return sql + ")";
}

ExportFailure ExportTable(const ReportTable& table, const CString& sheet, const CString& driver, const CString& file,
                          CString& detail)
{
    // Sheet and column names become part of the SQL text and cannot be bound like the cells, so
    // they are checked before anything is opened. At least one column is required, since the
    // statements would otherwise have empty lists.
    if (!IsQuotableName(sheet) || table.columns.empty())
        return ExportFailure::BadName;
    for (const CString& column : table.columns)
        if (!IsQuotableName(column))
            return ExportFailure::BadName;
    const CString temporary = TemporaryFileFor(file);
    const CString connect = BuildSpreadsheetConnectString(driver, temporary);
    if (connect.IsEmpty())
        return ExportFailure::BadPath;
    const ExportFailure written = WriteThroughDriver(table, sheet, connect, detail);
    // Tested before the rename, which would otherwise fail and report Replace instead of NoFile.
    if (written == ExportFailure::None && !std::filesystem::exists(temporary.c_str()))
        return ExportFailure::NoFile;
    std::error_code error;
    if (written == ExportFailure::None)
        std::filesystem::rename(temporary.c_str(), file.c_str(), error);
    // A failed write or a failed rename both drop the temporary file; the write's own code takes
    // precedence over Replace.
    if (written != ExportFailure::None || error) {
        std::remove(temporary.c_str());
        return written != ExportFailure::None ? written : ExportFailure::Replace;
    }
    return ExportFailure::None;
}
