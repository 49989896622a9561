#pragma once
// One of the upload page's server lists (brands, motorcycles, models,
// styles): items in the server's order.

#include <optional>
#include <vector>

#include "platform/core/CString.h"

struct CloudListItem {
    int id = 0;
    CString name;
    friend bool operator==(const CloudListItem&, const CloudListItem&) = default;
};

class CloudList {
public:
    void Append(CloudListItem item) { m_items.push_back(std::move(item)); }
    void Free() { m_items.clear(); }
    bool IsEmpty() const { return m_items.empty(); }
    const std::vector<CloudListItem>& Items() const { return m_items; }
    // The id of the first item of that name: names may repeat.
    std::optional<int> IdOf(const CString& name) const;

private:
    std::vector<CloudListItem> m_items;
};
