#pragma once
// The layer's own ODBC-style spreadsheet driver: a session, opened from a
// connection string, that takes the statements of a spreadsheet export,
// keeps the rows in memory and writes them as an Excel 97-2003 workbook
// when it closes. It refuses what that format cannot hold.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/CString.h"
#include "platform/io/ConnectString.h"

// The name under which the driver is offered after the installed drivers.
inline constexpr char kSpreadsheetDriverName[] = "DSP Tuner Excel Driver (*.xls)";

class SpreadsheetSession {
public:
    // Limits of the format.
    static constexpr size_t kMaxRows = 65536;
    static constexpr size_t kMaxColumns = 256;
    static constexpr size_t kMaxCellLength = 32767;  // UTF-16 units
    static constexpr size_t kMaxSheetNameLength = 31;

    // DBQ names the new workbook, CREATE_DB the same file; FIRSTROWHASNAMES=1
    // puts the column names in the first row. A read-only session is refused.
    // Null, with the reason, when the attributes do not allow a session.
    static std::unique_ptr<SpreadsheetSession> Open(const ConnectAttributes& attributes, CString& error);

    // Runs one statement with its ? markers taking the texts; false, with the reason, for a refused one.
    bool Execute(const CString& sql, const std::vector<CString>& texts, CString& error);
    // Writes the workbook (through a temporary file beside it), when a sheet
    // was made; false, with the reason, when it cannot be written.
    bool Close(CString& error);

private:
    SpreadsheetSession(std::string file, bool namesRow) : m_file(std::move(file)), m_namesRow(namesRow) {}
    bool CreateSheet(const CString& name, const std::vector<CString>& columns, CString& error);
    bool AddRow(const CString& table, size_t markers, const std::vector<CString>& texts, CString& error);

    std::string m_file;
    bool m_namesRow;
    CString m_table;  // empty until the sheet is made
    size_t m_columns = 0;
    std::u16string m_sheetName;
    std::vector<std::vector<std::u16string>> m_rows;
};
