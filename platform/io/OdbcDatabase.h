#pragma once
// A connection to an ODBC data source and the statements run on it: the
// class library's database object, thin over the driver manager, or a
// session of the layer's own spreadsheet driver when the connection string
// names it. Texts that come from outside go into statements only as bound
// parameters.

#include <memory>
#include <vector>

#include "platform/core/CString.h"

class SpreadsheetSession;

class CDatabase {
public:
    // Options of OpenEx: never let the driver ask anything.
    enum { noOdbcDialog = 0x0008 };

    CDatabase();
    ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Connects with a complete connection string; FALSE with the reason in GetLastError.
    bool OpenEx(const CString& connect, unsigned options = noOdbcDialog);
    bool IsOpen() const { return m_connection != nullptr || m_spreadsheet != nullptr; }
    // Runs a statement of the program's own text.
    bool ExecuteSQL(const CString& sql);
    // Runs a statement whose ? markers take these texts, in order, as parameters.
    bool ExecuteWithTexts(const CString& sql, const std::vector<CString>& texts);
    // FALSE, with the reason in GetLastError, when the driver could not finish
    // its work: the spreadsheet driver writes its workbook here.
    bool Close();
    // The driver's message of the last failure.
    const CString& GetLastError() const { return m_lastError; }

private:
    bool Fail(short handleType, void* handle, const char* what);
    void Disconnect();

    void* m_environment = nullptr;
    void* m_connection = nullptr;
    std::unique_ptr<SpreadsheetSession> m_spreadsheet;
    CString m_lastError;
};
