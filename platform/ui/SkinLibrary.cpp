#include "platform/ui/SkinLibrary.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/ui/BitmapProvider.h"
#include "platform/ui/SkinRenderer.h"

namespace {

struct SkinCache {
    std::mutex lock;
    SkinLanguageSource language;
    bool chinese = false;  // the language of the pictures held
    std::unordered_map<std::uint64_t, QImage> images;
};

SkinCache& Cache()
{
    static SkinCache cache;
    return cache;
}

// Asked outside the lock: the reader is the program's, not ours.
bool CurrentLanguage(SkinCache& cache)
{
    SkinLanguageSource source;
    {
        std::lock_guard guard(cache.lock);
        source = cache.language;
    }
    return source ? source() : false;
}

const SkinBitmap* Row(int id, const SkinBitmap* (*find)(UINT))
{
    return id > 0 ? find(static_cast<UINT>(id)) : nullptr;
}

// Bitmap and icon ids are separate on purpose: the key carries the type.
QImage Load(int id, const SkinBitmap* (*find)(UINT), bool icon, bool chinese)
{
    const SkinBitmap* row = Row(id, find);
    if (!row)
        return {};
    SkinCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    if (chinese != cache.chinese) {
        cache.images.clear();
        cache.chinese = chinese;
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(icon) << 32) | static_cast<std::uint32_t>(id);
    auto found = cache.images.find(key);
    if (found == cache.images.end())
        found = cache.images.emplace(key, RenderSkin(*row, static_cast<UINT>(id), chinese)).first;
    return found->second;
}

}  // namespace

QImage LoadSkinBitmap(int id) { return Load(id, FindSkinBitmap, false, CurrentLanguage(Cache())); }

void InstallSkinBitmaps()
{
    // An id past the int range turns negative and loads nothing. A bitmap is
    // drawn when it is first shown, with the caption of the language at its load.
    SetBitmapProvider([](UINT id) { return LoadSkinBitmap(static_cast<int>(id)); },
                      [](UINT unsignedId) -> DeferredBitmap {
                          const int id = static_cast<int>(unsignedId);
                          const SkinBitmap* row = Row(id, FindSkinBitmap);
                          if (!row)
                              return {};
                          const bool chinese = CurrentLanguage(Cache());
                          return {QSize(row->width, row->height),
                                  [id, chinese] { return Load(id, FindSkinBitmap, false, chinese); }};
                      });
}

QImage LoadSkinIcon(int id) { return Load(id, FindSkinIcon, true, CurrentLanguage(Cache())); }

std::optional<QCursor> LoadSkinCursor(int id)
{
    if (id <= 0)
        return std::nullopt;
    const SkinCursor* cursor = FindSkinCursor(static_cast<UINT>(id));
    if (!cursor)
        return std::nullopt;
    return SkinSystemCursor(cursor->shape);
}

QCursor SkinSystemCursor(SkinCursorShape shape)
{
    switch (shape) {
    case SkinCursorShape::SizeAll: return QCursor(Qt::SizeAllCursor);
    case SkinCursorShape::Hand: return QCursor(Qt::PointingHandCursor);
    case SkinCursorShape::Arrow: break;
    }
    return QCursor(Qt::ArrowCursor);
}

SkinLanguageSource SetSkinLanguageSource(SkinLanguageSource source)
{
    SkinCache& cache = Cache();
    std::lock_guard guard(cache.lock);
    return std::exchange(cache.language, std::move(source));
}
