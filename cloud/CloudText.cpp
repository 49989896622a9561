#include "cloud/CloudText.h"

#include "platform/core/TextCodec.h"

CString ThroughAnsiCodePage(std::string_view text) { return GbkToUtf8(Utf8ToGbk(CString(text))); }
