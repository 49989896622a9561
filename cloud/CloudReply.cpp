#include "cloud/CloudReply.h"

#include <cjson/cJSON.h>

CloudReply::CloudReply(const CString& text) : m_root(cJSON_Parse(text.c_str())) {}

CloudReply::~CloudReply() { cJSON_Delete(m_root); }

std::optional<int> CloudReply::Code() const
{
    if (!cJSON_IsObject(m_root))
        return std::nullopt;
    const cJSON* code = cJSON_GetObjectItem(m_root, "code");
    if (!code)
        return std::nullopt;
    return cJSON_IsNumber(code) ? code->valueint : 0;
}
