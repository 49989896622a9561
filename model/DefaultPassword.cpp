#include "model/DefaultPassword.h"

#include "platform/core/Profile.h"

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kEntry = "UnlockPassword";
constexpr const char* kStartValue = "307419";

}  // namespace

CString g_defaultPassword = kStartValue;

void LoadDefaultPassword() { g_defaultPassword = GetProfileStringOrStore(kSection, kEntry, kStartValue); }
