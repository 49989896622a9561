#pragma once
// The outline a path holds (internal to the window layer).

#include <QPainterPath>

#include "platform/core/CString.h"
#include "platform/ui/Gdiplus.h"

namespace Gdiplus {

class PathShape {
public:
    QPainterPath outline;  // in the graphics object's world coordinates
    CString text;          // the strings added, for the drawing log
};

}  // namespace Gdiplus
