#pragma once
// Where the cloud service is: the server is a setting (section "Cloud", entry
// "Server", host name or address), and so is the port, which starts at
// CLOUD_PORT. Read at each exchange, so that a changed setting counts at once.

#include "platform/core/CString.h"
#include "platform/io/InternetTypes.h"

constexpr INTERNET_PORT CLOUD_PORT = 9305;
// The agent name of the cloud requests.
constexpr const char* kCloudAgent = "DSP Tuner";

CString CloudServer();
INTERNET_PORT CloudPort();
