#pragma once
// The error an HTTP exchange raises: an error number of InternetTypes.h and
// the text that tells the user what went wrong.

#include "platform/core/CException.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CInternetException : public CException {
public:
    CInternetException(DWORD error, const CString& text) : m_dwError(error), m_text(text) {}

    CString GetErrorMessage() const { return m_text; }
    const char* what() const noexcept override { return m_text.c_str(); }

    DWORD m_dwError;

private:
    CString m_text;
};
