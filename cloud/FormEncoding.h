#pragma once
// Form bodies of the cloud requests: "name=value&..." with each value taken
// to UTF-8 and percent-encoded as the form-urlencoded format requires
// (letters, digits and * - . _ kept, a space as +, every other byte %XX).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/CString.h"

std::string PercentEncodeFormValue(std::string_view utf8);

using FormFields = std::vector<std::pair<const char*, CString>>;
// The fields in order; names are the program's own and go as they are.
std::string FormBody(const FormFields& fields);
