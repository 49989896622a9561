#pragma once
// Writing a table of texts into a new spreadsheet file through an ODBC
// spreadsheet driver: the choice of driver, the connection string and the
// statements, and the export itself. Cell texts travel as bound parameters;
// names are quoted, and a name or path that cannot be quoted safely is refused.

#include <string>
#include <vector>

#include "platform/core/CString.h"

struct ReportTable {
    std::vector<CString> columns;            // column names, from the list's headings
    std::vector<std::vector<CString>> rows;  // one text per column
};

// The first name in a NUL-separated driver list that contains `part`; empty when none does.
CString FindDriverContaining(const std::string& names, const char* part);

// Null-free, printable names without brackets can be quoted as [name].
bool IsQuotableName(const CString& name);
// The connection string of a new spreadsheet file; empty when the driver
// name or the path holds a character that would end its value.
CString BuildSpreadsheetConnectString(const CString& driver, const CString& file);
CString BuildCreateTable(const CString& table, const std::vector<CString>& columns);
// An insert with one ? marker per column.
CString BuildInsertRow(const CString& table, size_t columnCount);

// Why an export failed, for the message the user sees. NoFile: the driver
// reported success but wrote no file where it was told to.
enum class ExportFailure { None, BadName, BadPath, Open, Write, NoFile, Replace };

// Writes the table into `file` through the driver: into a temporary file
// beside it first, which replaces the file only after the driver closed
// without failure, so that a failed export leaves whatever was there.
// `detail` takes the driver's message.
ExportFailure ExportTable(const ReportTable& table, const CString& sheet, const CString& driver, const CString& file,
                          CString& detail);
