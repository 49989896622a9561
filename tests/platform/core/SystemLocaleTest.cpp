/*
 * Checks how GetSystemDefaultLCID turns the locale environment variables into a Windows language
 * identifier. Each table row sets LC_ALL, LC_MESSAGES and LANG, then asks for the identifier. The
 * variables belong to the whole process, so a guard object saves them before the first row and
 * restores them after the last.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/SystemLocale.h"

namespace {

// Sets the three locale variables for one case and puts them back afterwards.
class LocaleVariables {
public:
    LocaleVariables()
    {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            m_saved[i] = value ? value : "";
            // An unset variable and an empty one both save as empty text; this flag tells the
            // destructor whether to set or unset it.
            m_had[i] = value != nullptr;
        }
    }
    ~LocaleVariables()
    {
        for (int i = 0; i < 3; ++i)
            m_had[i] ? setenv(kNames[i], m_saved[i].c_str(), 1) : unsetenv(kNames[i]);
    }
    void Set(const char* all, const char* messages, const char* lang)
    {
        // The order must match kNames. A null entry unsets its variable, so no value of the case
        // before lingers.
        const char* values[] = {all, messages, lang};
        for (int i = 0; i < 3; ++i)
            values[i] ? setenv(kNames[i], values[i], 1) : unsetenv(kNames[i]);
    }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string m_saved[3];
    bool m_had[3];
};

}  // namespace

TEST(SystemLocale, OnlyMainlandChineseGives2052)
{
    // The codeset after the dot and the modifier after @ do not count, but the territory must
    // match as a whole: zh_CNX gives 1033 although it begins with zh_CN.
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        LCID expected;
    } cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", 2052},
        {nullptr, nullptr, "zh_CN", 2052},
        {nullptr, nullptr, "zh_CN.GB18030@latin", 2052},
        {nullptr, nullptr, "zh_TW.UTF-8", 1028},
        {nullptr, nullptr, "zh_HK.UTF-8", 3076},
        {nullptr, nullptr, "zh_SG", 4100},
        {nullptr, nullptr, "zh_CNX", 1033},
        {nullptr, nullptr, "en_US.UTF-8", 1033},
        {nullptr, nullptr, "C", 1033},
        {nullptr, nullptr, nullptr, 1033},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", 1033},  // LC_ALL decides
        {"", "zh_CN.UTF-8", "en_US.UTF-8", 2052},             // an empty one does not
        {nullptr, "de_DE.UTF-8", "zh_CN.UTF-8", 1033},
    };
    LocaleVariables variables;
    for (const Case& c : cases) {
        variables.Set(c.all, c.messages, c.lang);
        EXPECT_EQ(GetSystemDefaultLCID(), c.expected) << (c.lang ? c.lang : "-");
    }
}
