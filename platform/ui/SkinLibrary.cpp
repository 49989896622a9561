#include "platform/ui/SkinLibrary.h"

#include <memory>
#include <mutex>
#include <utility>

#include "platform/ui/BitmapProvider.h"
#include "platform/ui/SkinPicture.h"
#include "platform/ui/SkinPictureCache.h"
#include "platform/ui/SkinRenderer.h"

namespace {

struct SkinCache {
    std::mutex lock;  // guards the language source
    SkinLanguageSource language;
    SkinPictureCache pictures{[](UINT id, bool icon, bool chinese) {
        return RenderSkin(*(icon ? FindSkinIcon : FindSkinBitmap)(id), id, chinese);
    }};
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

QImage Load(int id, const SkinBitmap* (*find)(UINT), bool icon)
{
    if (!Row(id, find))
        return {};
    SkinCache& cache = Cache();
    return cache.pictures.Picture(static_cast<UINT>(id), icon, CurrentLanguage(cache), false)->Take();
}

}  // namespace

QImage LoadSkinBitmap(int id) { return Load(id, FindSkinBitmap, false); }

void InstallSkinBitmaps()
{
    // An id past the int range turns negative and loads nothing. A loaded
    // bitmap starts drawing on a worker at once, with the caption of the
    // language at its load, and is ready, or waited for, when first shown.
    SetBitmapProvider([](UINT id) { return LoadSkinBitmap(static_cast<int>(id)); },
                      [](UINT unsignedId) -> DeferredBitmap {
                          const SkinBitmap* row = Row(static_cast<int>(unsignedId), FindSkinBitmap);
                          if (!row)
                              return {};
                          SkinCache& cache = Cache();
                          std::shared_ptr<SkinPicture> picture =
                              cache.pictures.Picture(unsignedId, false, CurrentLanguage(cache), true);
                          return {QSize(row->width, row->height), [picture] { return picture->Take(); }};
                      });
}

QImage LoadSkinIcon(int id) { return Load(id, FindSkinIcon, true); }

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
