#pragma once
// Reading a list reply of the cloud service: {"code":0,"data":[{id, name}...]}.
// A list is taken whole or not at all, so a button never shows half a list.

#include <vector>

#include "cloud/CloudList.h"

// The keys of one list's elements.
struct CloudListKeys {
    const char* idKey;
    const char* nameKey;
};

// Lists longer than this are refused: no catalogue comes near it, and a
// drop list of more could not be used.
constexpr int kMaxCloudListItems = 1000;

struct CloudListReading {
    enum class Outcome {
        Refused,    // no JSON object, no numeric "code", or "code" not 0: the service said no
        Malformed,  // "code" 0, but "data" is no array of {integer id, string name}, or too long
        Read,
    } outcome = Outcome::Refused;
    std::vector<CloudListItem> items;
};

CloudListReading ReadCloudList(const CString& line, const CloudListKeys& keys);
