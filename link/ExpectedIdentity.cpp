/*
 * Holds the expected identity, which is the built-in start value until LoadExpectedIdentity
 * replaces it with the stored setting.
 */
#include "link/ExpectedIdentity.h"

#include "platform/core/Profile.h"

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kEntry = "FirmwareIdentity";
constexpr const char* kStartValue = "R5MDSP01";

}  // namespace

CString g_expectedIdentity = kStartValue;

void LoadExpectedIdentity() { g_expectedIdentity = GetProfileStringOrStore(kSection, kEntry, kStartValue); }
