#pragma once
// The two statements the spreadsheet driver runs: making the sheet,
//   CREATE TABLE [sheet] ([column] TEXT, ...)
// and adding a row of bound texts,
//   INSERT INTO [sheet] VALUES (?, ...)
// Keywords are matched without regard to case; names are in brackets.

#include <vector>

#include "platform/core/CString.h"

struct SheetStatement {
    enum class Kind { CreateTable, Insert } kind = Kind::CreateTable;
    CString table;
    std::vector<CString> columns;  // of CREATE TABLE
    size_t markers = 0;            // the ? of INSERT
};

// False, with the reason, for any other statement.
bool ParseSheetStatement(const CString& sql, SheetStatement& statement, CString& error);
