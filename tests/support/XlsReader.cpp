/*
 * Reads a workbook by running a Python script in a child process and parsing the text it prints.
 * ReadXls writes the script to a temporary folder, Run collects its standard output, and
 * ParseListing turns that into sheets, rows and cells. Names and texts travel as hex, so spaces
 * and line breaks inside them cannot upset the splitting into lines and words. Standard error goes
 * to a file of its own and becomes the problems text.
 */
#include "tests/support/XlsReader.h"

#include <cstdio>
#include <sstream>

#include "tests/support/TempFolder.h"

namespace {

// Prints each sheet as "sheet <name> <rows> <columns>" and each row read as
// "row" and one word per cell: "-" empty, "t<UTF-8 in hex>" text, "?" other.
constexpr char kScript[] = R"(import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True, logfile=sys.stderr)
for sheet in book.sheets():
    print("sheet", sheet.name.encode("utf-8").hex(), sheet.nrows, sheet.ncols)
    wanted = range(sheet.nrows)
    if sys.argv[2] == "corners":
        wanted = sorted({0, sheet.nrows - 1}) if sheet.nrows else []
    for r in wanted:
        words = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                words.append("-")
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                words.append("t" + cell.value.encode("utf-8").hex())
            else:
                words.append("?")
        print("row", *words)
)";

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    // Two digits make one byte: "4142" gives "AB". A lone last digit is ignored.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

XlsCell ParseCell(const std::string& word)
{
    if (word == "-")
        return {};
    if (word[0] == 't')
        return {XlsCell::Type::Text, CString(FromHex(word.substr(1)))};
    return {XlsCell::Type::Other, CString()};
}

std::vector<XlsSheet> ParseListing(const std::string& listing)
{
    std::vector<XlsSheet> sheets;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "sheet") {
            std::string name;
            // The row lines that follow belong to this sheet, the last in the list, until the next
            // sheet line.
            XlsSheet& sheet = sheets.emplace_back();
            words >> name >> sheet.rowCount >> sheet.columnCount;
            sheet.name = CString(FromHex(name));
        } else if (kind == "row" && !sheets.empty()) {
            std::vector<XlsCell>& row = sheets.back().rows.emplace_back();
            for (std::string word; words >> word;)
                row.push_back(ParseCell(word));
        }
    }
    return sheets;
}

// False when the command cannot be started or does not end with success.
bool Run(const std::string& command, std::string& output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0;)
        output.append(buffer, n);
    // pclose gives the command's wait status, which is 0 only after a normal exit with code 0.
    return pclose(pipe) == 0;
}

}  // namespace

CString XlsSheet::Text(size_t row, size_t column) const
{
    // The row index counts the rows read, not those of the sheet: after Corners on a 100-row
    // sheet, row 1 is the sheet's last row and row 2 gives an empty text.
    if (row >= rows.size() || column >= rows[row].size())
        return CString();
    return rows[row][column].text;
}

XlsBook ReadXls(const CString& path, XlsRows rows)
{
    // Holds the script and the error file until the return, so both are read before the folder is
    // removed.
    const TempFolder folder;
    folder.WriteText("read.py", kScript);
    const std::string command = "/usr/bin/python3 '" + folder.Path("read.py").str() + "' '" + path.str() + "' " +
                                (rows == XlsRows::Corners ? "corners" : "all") + " 2>'" +
                                folder.Path("problems").str() + "'";
    std::string listing;
    XlsBook book;
    book.read = Run(command, listing);
    // Read after success too, since the reader can give warnings and still finish.
    book.problems = folder.ReadText("problems");
    if (!book.read && book.problems.empty())
        book.problems = "the reader could not be run";
    // Output of a failed run may be cut short, so it is dropped and sheets stays empty.
    if (book.read)
        book.sheets = ParseListing(listing);
    return book;
}
