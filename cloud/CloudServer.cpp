#include "cloud/CloudServer.h"

#include "platform/core/Profile.h"

namespace {

constexpr const char* kSection = "Cloud";

}  // namespace

CString CloudServer() { return GetProfileStringOrStore(kSection, "Server", ""); }

INTERNET_PORT CloudPort()
{
    const UINT port = GetProfileInt(kSection, "Port", CLOUD_PORT);
    return port > 0 && port <= 0xFFFF ? static_cast<INTERNET_PORT>(port) : CLOUD_PORT;
}
