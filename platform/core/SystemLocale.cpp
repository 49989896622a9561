#include "platform/core/SystemLocale.h"

#include <cstdlib>
#include <string>

namespace {

const char* LocaleVariable()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return "";
}

}  // namespace

LCID GetSystemDefaultLCID()
{
    const std::string locale = LocaleVariable();
    const std::string language = locale.substr(0, locale.find_first_of(".@"));
    struct Entry {
        const char* name;
        LCID id;
    };
    static const Entry chinese[] = {
        {"zh_CN", 2052}, {"zh_TW", 1028}, {"zh_HK", 3076}, {"zh_SG", 4100}, {"zh_MO", 5124},
    };
    for (const Entry& entry : chinese)
        if (language == entry.name)
            return entry.id;
    return 1033;
}
