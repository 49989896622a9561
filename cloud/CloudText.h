#pragma once
// The program's texts and the cloud service's UTF-8. The program's ANSI code
// page is GBK: a text passes through it on its way to and from the service,
// so a character GBK lacks becomes '?', as it always has.

#include <string_view>

#include "platform/core/CString.h"

CString ThroughAnsiCodePage(std::string_view text);
