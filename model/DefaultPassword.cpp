#include "model/DefaultPassword.h"

#include "platform/core/Profile.h"

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kEntry = "UnlockPassword";
constexpr const char* kStartValue = "307419";

}  // namespace

CString g_defaultPassword = kStartValue;

void LoadDefaultPassword()
{
    const CString stored = GetProfileString(kSection, kEntry);
    if (!stored.IsEmpty()) {
        g_defaultPassword = stored;
        return;
    }
    g_defaultPassword = kStartValue;
    WriteProfileString(kSection, kEntry, kStartValue);
}
