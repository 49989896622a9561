/*
 * Scans in list order; an unknown name gives nullopt.
 */
#include "cloud/CloudList.h"

std::optional<int> CloudList::IdOf(const CString& name) const
{
    for (const CloudListItem& item : m_items)
        if (item.name == name)
            return item.id;
    return std::nullopt;
}
