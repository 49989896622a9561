/*
 * Builds one table of ready-made pens, brushes and fonts on first use and hands its objects out in
 * two ways: as raw handles looked up by id, and as typed shared pointers for the defaults of a
 * device context. Both ways reach the same objects, so comparing pointers is enough to recognise
 * one later. The default bitmap stands apart in a static of its own.
 */
#include "platform/ui/StockObjects.h"

#include <array>

#include "platform/ui/CBrush.h"
#include "platform/ui/CPen.h"
#include "platform/ui/FontResolve.h"
#include "platform/ui/SysColors.h"

namespace {

// The height follows the LOGFONT convention: positive means the cell height, negative the
// character height, so 16 and -11 below do not measure the same thing.
LOGFONT FontDescription(LONG height, const char* face, BYTE pitchAndFamily)
{
    LOGFONT description{};
    description.lfHeight = height;
    description.lfWeight = FW_NORMAL;
    description.lfPitchAndFamily = pitchAndFamily;
    SetLogFontFace(description, face);
    return description;
}

std::shared_ptr<GdiHandle> MakeStock(int id)
{
    switch (id) {
    case WHITE_BRUSH: return std::make_shared<BrushData>(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return std::make_shared<BrushData>(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return std::make_shared<BrushData>(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return std::make_shared<BrushData>(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return std::make_shared<BrushData>(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return std::make_shared<BrushData>(BS_NULL, 0);
    case WHITE_PEN: return std::make_shared<PenData>(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN: return std::make_shared<PenData>(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN: return std::make_shared<PenData>(PS_NULL, 1, 0);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return std::make_shared<FontData>(FontDescription(16, "Courier New", FIXED_PITCH | FF_MODERN));
    case ANSI_VAR_FONT:
    case DEFAULT_GUI_FONT: return std::make_shared<FontData>(FontDescription(-11, "MS Sans Serif", VARIABLE_PITCH | FF_SWISS));
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return std::make_shared<FontData>(SystemFontDescription());
    // An id without an object leaves a null entry in the table.
    default: return nullptr;
    }
}

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

// The function-local static is filled once, on the first call, and keeps its references until
// exit, so raw pointers taken from it stay valid meanwhile.
const std::array<std::shared_ptr<GdiHandle>, kStockCount>& StockTable()
{
    static const std::array<std::shared_ptr<GdiHandle>, kStockCount> table = [] {
        std::array<std::shared_ptr<GdiHandle>, kStockCount> made;
        for (int id = 0; id < kStockCount; ++id)
            made[id] = MakeStock(id);
        return made;
    }();
    return table;
}

// The cast is unchecked: Handle has to be the type MakeStock creates for that id, as PenData is
// for BLACK_PEN.
template <typename Handle>
std::shared_ptr<Handle> Stock(int id)
{
    return std::static_pointer_cast<Handle>(StockTable()[id]);
}

}  // namespace

HGDIOBJ GetStockObject(int id)
{
    return id >= 0 && id < kStockCount ? StockTable()[id].get() : nullptr;
}

bool IsStockObject(HGDIOBJ object)
{
    // Without this test a null object would match one of the table's null entries.
    if (!object)
        return false;
    for (const auto& stock : StockTable())
        if (stock.get() == object)
            return true;
    // These objects live outside the table and need their own comparison.
    return object == DefaultBitmap().get() || IsSysColorBrush(object);
}

std::shared_ptr<PenData> DefaultPen() { return Stock<PenData>(BLACK_PEN); }
std::shared_ptr<BrushData> DefaultBrush() { return Stock<BrushData>(WHITE_BRUSH); }
std::shared_ptr<FontData> DefaultFont() { return Stock<FontData>(SYSTEM_FONT); }

std::shared_ptr<BitmapData> DefaultBitmap()
{
    static const std::shared_ptr<BitmapData> bitmap = [] {
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(Qt::black);
        return std::make_shared<BitmapData>(pixel, true);
    }();
    return bitmap;
}
