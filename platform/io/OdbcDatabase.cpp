#include "platform/io/OdbcDatabase.h"

#include <algorithm>

#include <sql.h>
#include <sqlext.h>

#include "platform/io/ConnectString.h"
#include "platform/io/SpreadsheetDriver.h"

namespace {

bool Succeeded(SQLRETURN result)
{
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

// Frees a statement handle when it goes.
class Statement {
public:
    explicit Statement(SQLHDBC connection)
    {
        if (!Succeeded(SQLAllocHandle(SQL_HANDLE_STMT, connection, &m_handle)))
            m_handle = SQL_NULL_HSTMT;
    }
    ~Statement()
    {
        if (m_handle != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT Handle() const { return m_handle; }

private:
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
};

SQLCHAR* Text(const CString& text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str()));
}

// The attributes of a connection string that names the layer's own driver.
bool NamesSpreadsheetDriver(const CString& connect, ConnectAttributes& attributes)
{
    CString error;
    if (!ParseConnectString(connect, attributes, error))
        return false;
    const auto driver = attributes.find("DRIVER");
    return driver != attributes.end() && driver->second.CompareNoCase(kSpreadsheetDriverName) == 0;
}

}  // namespace

CDatabase::CDatabase() = default;

CDatabase::~CDatabase()
{
    Close();
}

bool CDatabase::Fail(short handleType, void* handle, const char* what)
{
    m_lastError = what;
    SQLCHAR state[6] = {};
    SQLCHAR message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (handle && Succeeded(SQLGetDiagRec(handleType, handle, 1, state, &native, message,
                                          static_cast<SQLSMALLINT>(sizeof(message)), &length)))
        m_lastError += CString(": ") + reinterpret_cast<const char*>(message);
    return false;
}

bool CDatabase::OpenEx(const CString& connect, unsigned)
{
    Close();
    ConnectAttributes attributes;
    if (NamesSpreadsheetDriver(connect, attributes)) {
        m_spreadsheet = SpreadsheetSession::Open(attributes, m_lastError);
        return m_spreadsheet != nullptr;
    }
    SQLHENV environment = SQL_NULL_HENV;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return Fail(0, nullptr, "The ODBC driver manager cannot be used");
    m_environment = environment;
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLHDBC connection = SQL_NULL_HDBC;
    if (!Succeeded(SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection))) {
        Fail(SQL_HANDLE_ENV, environment, "No connection can be made");
        Disconnect();
        return false;
    }
    const SQLRETURN result = SQLDriverConnect(connection, nullptr, Text(connect), SQL_NTS, nullptr, 0, nullptr,
                                              SQL_DRIVER_NOPROMPT);
    if (!Succeeded(result)) {
        Fail(SQL_HANDLE_DBC, connection, "The data source cannot be opened");
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        Disconnect();
        return false;
    }
    m_connection = connection;
    return true;
}

bool CDatabase::ExecuteSQL(const CString& sql)
{
    return ExecuteWithTexts(sql, {});
}

bool CDatabase::ExecuteWithTexts(const CString& sql, const std::vector<CString>& texts)
{
    if (m_spreadsheet)
        return m_spreadsheet->Execute(sql, texts, m_lastError);
    if (!m_connection)
        return Fail(0, nullptr, "The database is not open");
    Statement statement(m_connection);
    if (statement.Handle() == SQL_NULL_HSTMT)
        return Fail(SQL_HANDLE_DBC, m_connection, "No statement can be made");
    if (!Succeeded(SQLPrepare(statement.Handle(), Text(sql), SQL_NTS)))
        return Fail(SQL_HANDLE_STMT, statement.Handle(), "The statement cannot be prepared");
    // The driver reads the lengths when the statement runs, so they live until then.
    std::vector<SQLLEN> lengths(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        lengths[i] = texts[i].GetLength();
        const SQLULEN columnSize = std::max<SQLULEN>(1, static_cast<SQLULEN>(texts[i].GetLength()));
        if (!Succeeded(SQLBindParameter(statement.Handle(), static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                                        SQL_C_CHAR, SQL_VARCHAR, columnSize, 0, Text(texts[i]), lengths[i],
                                        &lengths[i])))
            return Fail(SQL_HANDLE_STMT, statement.Handle(), "A value cannot be bound");
    }
    const SQLRETURN result = SQLExecute(statement.Handle());
    if (!Succeeded(result) && result != SQL_NO_DATA)
        return Fail(SQL_HANDLE_STMT, statement.Handle(), "The statement failed");
    return true;
}

bool CDatabase::Close()
{
    Disconnect();
    if (!m_spreadsheet)
        return true;
    const std::unique_ptr<SpreadsheetSession> session = std::move(m_spreadsheet);
    return session->Close(m_lastError);
}

void CDatabase::Disconnect()
{
    if (m_connection) {
        SQLDisconnect(static_cast<SQLHDBC>(m_connection));
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
        m_connection = nullptr;
    }
    if (m_environment) {
        SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
        m_environment = nullptr;
    }
}
