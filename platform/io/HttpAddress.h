#pragma once
// Checks and joins the parts of a request's address, so that a server
// setting or a path can never turn into another address than meant.

#include <string>
#include <string_view>

#include "platform/core/CString.h"
#include "platform/io/InternetTypes.h"

// A host name, IPv4 or IPv6 address: letters, digits, '.', '-', ':' only.
bool IsServerName(const CString& server);
// Starts with '/' and holds no blank, control character, '#' or '\\'.
bool IsObjectPath(const char* path);
// "localhost", an IPv4 address in 127.0.0.0/8 or the IPv6 loopback, that
// last with or without brackets: this machine itself.
bool IsLoopbackHost(std::string_view host);
// "http://server:port/path", an IPv6 address in brackets.
std::string HttpUrl(const CString& server, INTERNET_PORT port, const char* path);
