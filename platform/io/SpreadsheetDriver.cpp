#include "platform/io/SpreadsheetDriver.h"

#include <cstring>

#include "platform/core/WholeFile.h"
#include "platform/io/BiffWorkbook.h"
#include "platform/io/CompoundFile.h"
#include "platform/io/SheetStatement.h"
#include "platform/io/Utf16Text.h"

namespace {

CString Attribute(const ConnectAttributes& attributes, const char* key)
{
    const auto found = attributes.find(key);
    return found == attributes.end() ? CString() : found->second;
}

bool IsTrue(const CString& value)
{
    return value.CompareNoCase("TRUE") == 0 || value == "1";
}

bool IsSheetName(const std::u16string& name)
{
    return !name.empty() && name.size() <= SpreadsheetSession::kMaxSheetNameLength &&
           name.find_first_of(u":\\/?*[]") == std::u16string::npos;
}

// A cell's text in the workbook's form; false, with the reason, when it cannot be one.
bool CellText(const CString& text, std::u16string& cell, CString& error)
{
    if (!Utf8ToUtf16(text.str(), cell)) {
        error = "A text is not valid UTF-8";
        return false;
    }
    if (cell.size() > SpreadsheetSession::kMaxCellLength) {
        error = CString::Formatted("A cell holds more than %zu characters", SpreadsheetSession::kMaxCellLength);
        return false;
    }
    return true;
}

bool CellTexts(const std::vector<CString>& texts, std::vector<std::u16string>& cells, CString& error)
{
    cells.resize(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        if (!CellText(texts[i], cells[i], error))
            return false;
    return true;
}

}  // namespace

std::unique_ptr<SpreadsheetSession> SpreadsheetSession::Open(const ConnectAttributes& attributes, CString& error)
{
    const CString file = Attribute(attributes, "DBQ");
    if (file.IsEmpty()) {
        error = "The spreadsheet driver needs the workbook's file in DBQ";
        return nullptr;
    }
    if (Attribute(attributes, "CREATE_DB") != file) {
        error = "The spreadsheet driver only makes new workbooks: CREATE_DB must name the DBQ file";
        return nullptr;
    }
    if (IsTrue(Attribute(attributes, "READONLY"))) {
        error = "The spreadsheet driver cannot open a workbook read-only";
        return nullptr;
    }
    const bool namesRow = Attribute(attributes, "FIRSTROWHASNAMES") == "1";
    return std::unique_ptr<SpreadsheetSession>(new SpreadsheetSession(file.str(), namesRow));
}

bool SpreadsheetSession::Execute(const CString& sql, const std::vector<CString>& texts, CString& error)
{
    SheetStatement statement;
    if (!ParseSheetStatement(sql, statement, error))
        return false;
    if (statement.kind == SheetStatement::Kind::CreateTable) {
        if (!texts.empty()) {
            error = "CREATE TABLE takes no parameters";
            return false;
        }
        return CreateSheet(statement.table, statement.columns, error);
    }
    return AddRow(statement.table, statement.markers, texts, error);
}

bool SpreadsheetSession::CreateSheet(const CString& name, const std::vector<CString>& columns, CString& error)
{
    if (!m_table.IsEmpty()) {
        error = "The workbook already has its sheet";
        return false;
    }
    std::u16string sheetName;
    if (!Utf8ToUtf16(name.str(), sheetName) || !IsSheetName(sheetName)) {
        error = "A sheet name has 1 to 31 characters and none of : \\ / ? * [ ]";
        return false;
    }
    if (columns.size() > kMaxColumns) {
        error = CString::Formatted("A sheet has at most %zu columns", kMaxColumns);
        return false;
    }
    std::vector<std::u16string> names;
    if (!CellTexts(columns, names, error))
        return false;
    if (m_namesRow)
        m_rows.push_back(std::move(names));
    m_table = name;
    m_sheetName = sheetName;
    m_columns = columns.size();
    return true;
}

bool SpreadsheetSession::AddRow(const CString& table, size_t markers, const std::vector<CString>& texts,
                                CString& error)
{
    if (m_table.IsEmpty() || table != m_table) {
        error = "INSERT INTO [" + table + "]: the workbook has no such sheet";
        return false;
    }
    if (markers != m_columns || texts.size() != markers) {
        error = CString::Formatted("A row of this sheet takes %zu texts", m_columns);
        return false;
    }
    if (m_rows.size() >= kMaxRows) {
        error = CString::Formatted("A sheet has at most %zu rows", kMaxRows);
        return false;
    }
    std::vector<std::u16string> cells;
    if (!CellTexts(texts, cells, error))
        return false;
    m_rows.push_back(std::move(cells));
    return true;
}

bool SpreadsheetSession::Close(CString& error)
{
    if (m_table.IsEmpty())
        return true;
    const std::string file = BuildCompoundFile(u"Workbook", BuildBiffWorkbook({m_sheetName, std::move(m_rows)}));
    m_table.Empty();
    m_rows.clear();
    CFileException failure;
    if (!WriteFileAtomically(m_file.c_str(), file.data(), file.size(), &failure)) {
        error = CString("The workbook cannot be written: ") +
                (failure.m_lOsError > 0 ? std::strerror(static_cast<int>(failure.m_lOsError)) : failure.what());
        return false;
    }
    return true;
}
