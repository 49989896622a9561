/*
 * Hands out the handle of one static brush, which callers must not delete; the colour is read
 * once, at the first call.
 */
#include "controls/DialogBrush.h"

#include "model/DrawingResources.h"
#include "platform/ui/CBrush.h"

HBRUSH DialogBackgroundBrush()
{
    static CBrush brush(g_dialogBrush.color);
    return static_cast<HBRUSH>(brush.GetSafeHandle());
}
