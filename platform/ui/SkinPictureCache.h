#pragma once
// The skin pictures of one language, one shared picture per (icon, id). The
// table holds the language of the latest request: a request in another
// language empties it, and pictures of the old language that are still being
// drawn stay with the bitmaps that asked for them.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <QImage>

#include "platform/core/WinTypes.h"
#include "platform/ui/SkinPicture.h"

class SkinPictureCache {
public:
    // Draws the picture of an id the table knows (an icon or a bitmap) in a language.
    using Drawer = std::function<QImage(UINT id, bool icon, bool chinese)>;
    explicit SkinPictureCache(Drawer drawer);

    // The picture held for (icon, id), or a new one, which a worker starts
    // drawing when ahead is set. Nobody draws under the table's lock.
    std::shared_ptr<SkinPicture> Picture(UINT id, bool icon, bool chinese, bool ahead);

private:
    const Drawer m_drawer;
    std::mutex m_lock;
    bool m_chinese = false;
    std::unordered_map<std::uint64_t, std::shared_ptr<SkinPicture>> m_pictures;
};
