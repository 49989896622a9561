#include "cloud/CloudReply.h"

#include <cjson/cJSON.h>

#include <climits>
#include <cmath>

CloudReply::CloudReply(const CString& text) : m_root(cJSON_Parse(text.c_str())) {}

CloudReply::~CloudReply() { cJSON_Delete(m_root); }

std::optional<int> CloudReply::Code() const
{
    if (!cJSON_IsObject(m_root))
        return std::nullopt;
    return WholeNumber(cJSON_GetObjectItem(m_root, "code"));
}

std::optional<int> WholeNumber(const cJSON* item)
{
    if (!cJSON_IsNumber(item))
        return std::nullopt;
    const double value = item->valuedouble;
    if (value != std::floor(value) || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}
