#include "cloud/CloudListReply.h"

#include <cjson/cJSON.h>

#include <optional>

#include "cloud/CloudReply.h"

namespace {

std::optional<CloudListItem> ReadItem(const cJSON* element, const CloudListKeys& keys)
{
    if (!cJSON_IsObject(element))
        return std::nullopt;
    const cJSON* id = cJSON_GetObjectItem(element, keys.idKey);
    const cJSON* name = cJSON_GetObjectItem(element, keys.nameKey);
    const std::optional<int> value = WholeNumber(id);
    if (!value || !cJSON_IsString(name) || !name->valuestring)
        return std::nullopt;
    return CloudListItem{*value, CString(name->valuestring)};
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
