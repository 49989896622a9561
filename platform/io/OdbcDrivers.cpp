#include "platform/io/OdbcDrivers.h"

#include <odbcinst.h>

#include <cstring>
#include <vector>

#include "platform/io/SpreadsheetDriver.h"

std::string OdbcInstalledDrivers(size_t size)
{
    if (size < 2 || size > 0xFFFF)
        return {};
    std::vector<char> buffer(size, '\0');
    WORD used = 0;
    if (!SQLGetInstalledDrivers(buffer.data(), static_cast<WORD>(size), &used))
        return {};
    // Keep whole names only: the list ends at the first empty name or at the buffer's end.
    std::string names;
    const char* at = buffer.data();
    const char* const end = at + size;
    while (at < end && *at != '\0') {
        const auto* stop = static_cast<const char*>(std::memchr(at, '\0', static_cast<size_t>(end - at)));
        if (!stop)
            break;
        names.append(at, static_cast<size_t>(stop + 1 - at));
        at = stop + 1;
    }
    return names;
}

std::string OdbcOfferedDrivers(size_t size)
{
    const std::string own = std::string(kSpreadsheetDriverName) + '\0';
    if (size < own.size())
        return OdbcInstalledDrivers(size);
    return OdbcInstalledDrivers(size - own.size()) + own;
}
