#pragma once
// The "Workbook" stream of an Excel 97-2003 file (BIFF8 records) with one
// sheet of text cells: the workbook globals with their shared string table,
// then the sheet. Texts are kept as UTF-16, so any script survives.

#include <string>
#include <vector>

struct BiffSheet {
    std::u16string name;                            // 1 to 31 characters, none of : \ / ? * [ ]
    std::vector<std::vector<std::u16string>> rows;  // at most 65536 rows of 256 cells, each at most 32767 characters
};

// The stream's bytes. Empty cells get no record, as a spreadsheet program leaves them.
std::string BuildBiffWorkbook(const BiffSheet& sheet);
