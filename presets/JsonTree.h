#pragma once
// Ownership of cJSON trees and printed texts, so that every way out of a
// save or a load frees them.

#include <cJSON.h>

#include <memory>

struct JsonTreeDelete {
    void operator()(cJSON* item) const { cJSON_Delete(item); }
};
using JsonTree = std::unique_ptr<cJSON, JsonTreeDelete>;

struct JsonTextFree {
    void operator()(char* text) const { cJSON_free(text); }
};
using JsonText = std::unique_ptr<char, JsonTextFree>;

// Adds item under key; a failed add frees the item. False when there was no item or the add failed.
inline bool AddMember(cJSON* object, const char* key, cJSON* item)
{
    if (item && cJSON_AddItemToObject(object, key, item))
        return true;
    cJSON_Delete(item);
    return false;
}

inline bool AddElement(cJSON* array, cJSON* item)
{
    if (item && cJSON_AddItemToArray(array, item))
        return true;
    cJSON_Delete(item);
    return false;
}

// The member of that key (letter case ignored) when it is an object or an array, else null.
inline const cJSON* ObjectMember(const cJSON* object, const char* key)
{
    const cJSON* member = cJSON_GetObjectItem(object, key);
    return cJSON_IsObject(member) ? member : nullptr;
}

inline const cJSON* ArrayMember(const cJSON* object, const char* key)
{
    const cJSON* member = cJSON_GetObjectItem(object, key);
    return cJSON_IsArray(member) ? member : nullptr;
}
