#include "platform/io/SheetStatement.h"

#include <cctype>

namespace {

// Reads the statement's words, bracketed names and punctuation in order.
class Tokens {
public:
    explicit Tokens(const std::string& text) : m_text(text) {}

    bool Word(const char* word)
    {
        Skip();
        size_t end = m_at;
        while (end < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[end])))
            ++end;
        const CString found(m_text.substr(m_at, end - m_at));
        if (found.IsEmpty() || found.CompareNoCase(word) != 0)
            return false;
        m_at = end;
        return true;
    }
    bool Symbol(char symbol)
    {
        Skip();
        if (m_at >= m_text.size() || m_text[m_at] != symbol)
            return false;
        ++m_at;
        return true;
    }
    bool Name(CString& name)
    {
        Skip();
        if (m_at >= m_text.size() || m_text[m_at] != '[')
            return false;
        const size_t close = m_text.find(']', m_at + 1);
        if (close == std::string::npos || close == m_at + 1)
            return false;
        name = CString(m_text.substr(m_at + 1, close - m_at - 1));
        m_at = close + 1;
        return true;
    }
    bool AtEnd()
    {
        Skip();
        return m_at == m_text.size();
    }

private:
    void Skip()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }

    const std::string& m_text;
    size_t m_at = 0;
};

bool ParseColumns(Tokens& tokens, std::vector<CString>& columns)
{
    if (!tokens.Symbol('('))
        return false;
    do {
        CString column;
        if (!tokens.Name(column) || !tokens.Word("TEXT"))
            return false;
        columns.push_back(column);
    } while (tokens.Symbol(','));
    return tokens.Symbol(')');
}

bool ParseMarkers(Tokens& tokens, size_t& markers)
{
    if (!tokens.Symbol('('))
        return false;
    do {
        if (!tokens.Symbol('?'))
            return false;
        ++markers;
    } while (tokens.Symbol(','));
    return tokens.Symbol(')');
}

bool Parse(Tokens& tokens, SheetStatement& statement)
{
    if (tokens.Word("CREATE")) {
        statement.kind = SheetStatement::Kind::CreateTable;
        return tokens.Word("TABLE") && tokens.Name(statement.table) && ParseColumns(tokens, statement.columns);
    }
    statement.kind = SheetStatement::Kind::Insert;
    return tokens.Word("INSERT") && tokens.Word("INTO") && tokens.Name(statement.table) && tokens.Word("VALUES") &&
           ParseMarkers(tokens, statement.markers);
}

}  // namespace

bool ParseSheetStatement(const CString& sql, SheetStatement& statement, CString& error)
{
    statement = SheetStatement();
    Tokens tokens(sql.str());
    if (Parse(tokens, statement) && tokens.AtEnd())
        return true;
    error = "The spreadsheet driver runs only CREATE TABLE [sheet] ([column] TEXT, ...) and "
            "INSERT INTO [sheet] VALUES (?, ...)";
    return false;
}
