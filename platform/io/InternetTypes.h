#pragma once
// Names and numbers of the HTTP layer's calls, as the cloud code uses them.

#include <cstddef>

#include "platform/core/WinTypes.h"

using INTERNET_PORT = WORD;

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;  // the system's proxy settings (the *_proxy variables)
constexpr int HTTP_VERB_POST = 0;
constexpr DWORD INTERNET_FLAG_EXISTING_CONNECT = 0x20000000;
constexpr DWORD HTTP_ADDREQ_FLAG_ADD_IF_NEW = 0x10000000;
constexpr DWORD HSR_INITIATE = 0x00000008;
constexpr DWORD HSR_SYNC = 0x00000004;
constexpr DWORD HTTP_STATUS_OK = 200;

// Error numbers of CInternetException.
constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
constexpr DWORD ERROR_INTERNET_INTERNAL_ERROR = 12004;
constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_STATE = 12019;
constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
constexpr DWORD ERROR_INTERNET_CONNECTION_RESET = 12031;
constexpr DWORD ERROR_HTTP_INVALID_SERVER_RESPONSE = 12152;

// How long a connect may take, how long an exchange may go without any byte
// moving either way, and how long a whole request may take (its body earns
// more, see HttpTransfer) before it fails with ERROR_INTERNET_TIMEOUT.
struct InternetTimeouts {
    int connectMs = 10000;
    int receiveMs = 30000;
    int requestMs = 60000;
};

// The most body bytes a reply may bring, once decoded; a longer one fails
// with ERROR_HTTP_INVALID_SERVER_RESPONSE. (libcurl itself holds the header
// lines to 300 KB.)
constexpr std::size_t kHttpReplyLimit = 1024 * 1024;
