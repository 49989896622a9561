#include "platform/ui/SysColors.h"

#include <array>
#include <memory>

#include "platform/ui/CBrush.h"
#include "platform/ui/GdiHandles.h"

namespace {

constexpr std::array<COLORREF, COLOR_INFOBK + 1> kColors = {
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),    // desktop
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),        // 3-D dark shadow
    RGB(192, 192, 192),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};

const std::array<std::shared_ptr<BrushData>, kColors.size()>& Brushes()
{
    static const std::array<std::shared_ptr<BrushData>, kColors.size()> brushes = [] {
        std::array<std::shared_ptr<BrushData>, kColors.size()> made;
        for (size_t i = 0; i < kColors.size(); ++i)
            made[i] = std::make_shared<BrushData>(BS_SOLID, kColors[i]);
        return made;
    }();
    return brushes;
}

bool Known(int index)
{
    return index >= 0 && index < static_cast<int>(kColors.size());
}

}  // namespace

COLORREF GetSysColor(int index)
{
    return Known(index) ? kColors[index] : 0;
}

HBRUSH GetSysColorBrush(int index)
{
    return Known(index) ? Brushes()[index].get() : nullptr;
}

bool IsSysColorBrush(HGDIOBJ object)
{
    for (const auto& brush : Brushes())
        if (brush.get() == object)
            return true;
    return false;
}
