#pragma once
// The one place where the program's colours (0x00BBGGRR) meet Qt's (0xAARRGGBB).

#include <QColor>

#include "platform/core/WinTypes.h"

inline QRgb ToQRgb(COLORREF color)
{
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

inline QColor ToQColor(COLORREF color)
{
    return QColor(ToQRgb(color));
}

inline COLORREF FromQRgb(QRgb rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
