#pragma once
// A window's mouse-tracking request (TrackMouseEvent): WM_MOUSELEAVE once
// after the pointer leaves, WM_MOUSEHOVER once after it rests for the hover
// time; each request is used up by its message.

#include <QBasicTimer>

#include "platform/ui/UiTypes.h"

struct MouseTracking {
    DWORD flags = 0;  // TME_LEAVE, TME_HOVER still armed
    DWORD hoverTime = 0;
    QBasicTimer hoverTimer;
    bool pointerInside = false;  // between the mouse entering and leaving
};
