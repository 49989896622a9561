#pragma once
// Reads an Excel 97-2003 workbook back with a real reader: python3-xlrd, run
// by Debian's own interpreter (/usr/bin/python3; another python3 earlier on
// the PATH may lack the package). The reader also checks the fonts and cell
// formats, and any warning it gives is kept.

#include <string>
#include <vector>

#include "platform/core/CString.h"

struct XlsCell {
    enum class Type { Empty, Text, Other } type = Type::Empty;
    CString text;
};

struct XlsSheet {
    CString name;
    size_t rowCount = 0;
    size_t columnCount = 0;
    std::vector<std::vector<XlsCell>> rows;  // every row, or the first and last only when asked for the corners

    // The cell's text; empty for an empty cell or one outside the rows read.
    CString Text(size_t row, size_t column) const;
};

struct XlsBook {
    bool read = false;  // false: `problems` says why
    std::string problems;  // the reader's error or warnings; empty for a clean read
    std::vector<XlsSheet> sheets;
};

enum class XlsRows { All, Corners };

XlsBook ReadXls(const CString& path, XlsRows rows = XlsRows::All);
