#include "cloud/CloudListReply.h"

#include <cjson/cJSON.h>

#include <climits>
#include <cmath>
#include <optional>

#include "cloud/CloudReply.h"

namespace {

std::optional<CloudListItem> ReadItem(const cJSON* element, const CloudListKeys& keys)
{
    if (!cJSON_IsObject(element))
        return std::nullopt;
    const cJSON* id = cJSON_GetObjectItem(element, keys.idKey);
    const cJSON* name = cJSON_GetObjectItem(element, keys.nameKey);
    if (!cJSON_IsNumber(id) || !cJSON_IsString(name) || !name->valuestring)
        return std::nullopt;
    const double value = id->valuedouble;
    if (value != std::floor(value) || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return CloudListItem{static_cast<int>(value), CString(name->valuestring)};
}

}  // namespace

CloudListReading ReadCloudList(const CString& line, const CloudListKeys& keys)
{
    CloudListReading reading;
    const CloudReply reply(line);
    if (!reply.Succeeded())
        return reading;
    reading.outcome = CloudListReading::Outcome::Malformed;
    const cJSON* data = cJSON_GetObjectItem(reply.Root(), "data");
    if (!cJSON_IsArray(data) || cJSON_GetArraySize(data) > kMaxCloudListItems)
        return reading;
    std::vector<CloudListItem> items;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, data) {
        auto item = ReadItem(element, keys);
        if (!item)
            return reading;
        items.push_back(std::move(*item));
    }
    reading.items = std::move(items);
    reading.outcome = CloudListReading::Outcome::Read;
    return reading;
}
