/*
 * Looks up or creates shared pictures under a lock, and leaves the drawing itself to a worker or
 * to whoever takes the picture.
 */
#include "platform/ui/SkinPictureCache.h"

#include <utility>

#include "platform/ui/SkinPainters.h"
#include "platform/ui/SkinPicture.h"

SkinPictureCache::SkinPictureCache(Drawer drawer) : m_drawer(std::move(drawer)) {}

std::shared_ptr<SkinPicture> SkinPictureCache::Picture(UINT id, bool icon, bool chinese, bool ahead)
{
    std::shared_ptr<SkinPicture> picture;
    {
        std::lock_guard guard(m_lock);
        if (chinese != m_chinese) {
            m_pictures.clear();
            m_chinese = chinese;
        }
        // Bitmap and icon ids are separate on purpose: the key carries the type.
        std::shared_ptr<SkinPicture>& held = m_pictures[(static_cast<std::uint64_t>(icon) << 32) | id];
        if (held)
            return held;
        // The drawer is captured by copy, not through this, so a picture can still be drawn after
        // the table has dropped it.
        held = std::make_shared<SkinPicture>([drawer = m_drawer, id, icon, chinese] { return drawer(id, icon, chinese); });
        picture = held;
    }
    // Uses the local copy: held refers into the table, which another thread may empty once the
    // lock is gone.
    if (ahead)
        DrawAhead(picture);
    return picture;
}
