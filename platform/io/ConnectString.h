#pragma once
// The attributes of an ODBC connection string: KEY=value pairs separated by
// ';'. A value in braces may hold ';' and '=', with "}}" for a closing brace;
// a value in double or single quotes may hold ';'. Keys are compared without
// regard to case and kept in upper case.

#include <map>
#include <string>

#include "platform/core/CString.h"

using ConnectAttributes = std::map<std::string, CString>;

// False, with the reason, for an unclosed brace or quote, a pair without '=' or
// an empty key, or text after a closing brace or quote.
bool ParseConnectString(const CString& text, ConnectAttributes& attributes, CString& error);
