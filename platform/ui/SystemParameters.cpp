/*
 * Answers the work area query from Qt's primary screen.
 */
#include "platform/ui/SystemParameters.h"

#include <QGuiApplication>
#include <QScreen>

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (uiAction != SPI_GETWORKAREA || !pvParam)
        return FALSE;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FALSE;
    // RECT's right and bottom are exclusive, while QRect::right() is left + width - 1, hence the
    // sums.
    const QRect area = screen->availableGeometry();
    *static_cast<RECT*>(pvParam) = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    return TRUE;
}
