/*
 * Numbers pictures and finds them again, with a list and a key map that change together under one
 * mutex. Pictures are only ever appended, so a handle stays good and the list grows with each new
 * picture.
 */
#include "platform/ui/Icons.h"

#include <map>
#include <mutex>
#include <vector>

namespace {

std::mutex g_mutex;
std::vector<QImage> g_pictures;            // handle n is picture n - 1
std::map<qint64, std::uintptr_t> g_byKey;  // picture key to handle number

}  // namespace

HICON IconHandle(const QImage& picture)
{
    if (picture.isNull())
        return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    // The cache key is shared by copies of one image, but equal pixels loaded twice have two keys
    // and get two handles.
    auto found = g_byKey.find(picture.cacheKey());
    if (found == g_byKey.end()) {
        g_pictures.push_back(picture);
        found = g_byKey.emplace(picture.cacheKey(), g_pictures.size()).first;
    }
    return reinterpret_cast<HICON>(found->second);
}

QImage IconImage(HICON icon)
{
    const auto number = reinterpret_cast<std::uintptr_t>(icon);
    std::lock_guard<std::mutex> lock(g_mutex);
    return number >= 1 && number <= g_pictures.size() ? g_pictures[number - 1] : QImage();
}
