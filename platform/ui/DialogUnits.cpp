/*
 * Converts template sizes to pixels. BaseUnitsOf measures the font that TemplateFont describes,
 * and DialogUnitsToPixels scales by the result; MapDialogRect does the same later with the base
 * units stored in the dialog's window.
 */
#include "platform/ui/DialogUnits.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <cmath>

#include "platform/core/MulDiv.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/FontResolve.h"

namespace {

bool IsSystemFace(const char* face)
{
    return QString::fromUtf8(face ? face : "").trimmed().compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
}

}  // namespace

LOGFONT TemplateFont(const char* face, int pointSize)
{
    if (IsSystemFace(face))
        return SystemFontDescription();
    LOGFONT font{};
    // The size is passed in tenths of a point, so 8 points go in as 80.
    font.lfHeight = PointSizeToHeight(pointSize * 10, 96);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    SetLogFontFace(font, face);
    return font;
}

DialogBaseUnits BaseUnitsOf(const char* face, int pointSize)
{
    if (IsSystemFace(face))
        return {8, 16};
    const QFont font = ResolveLogFont(TemplateFont(face, pointSize));
    const int letters = QFontMetrics(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const QFontMetricsF metrics(font);
    const int height = static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
    // The division by 26 is whole: letters 340 pixels wide give 13, plus 1 is 14, halved 7. An
    // ascent of 10.2 and a descent of 2.5 give a height of 11 + 3 = 14.
    return {(letters / 26 + 1) / 2, height};
}

RECT DialogUnitsToPixels(const RECT& units, DialogBaseUnits base)
{
    // With base units 8 by 16, left 7 becomes 14 and top 14 becomes 28.
    return RECT{MulDiv(units.left, base.x, 4), MulDiv(units.top, base.y, 8), MulDiv(units.right, base.x, 4),
                MulDiv(units.bottom, base.y, 8)};
}

BOOL MapDialogRect(HWND hDlg, LPRECT lpRect)
{
    const DialogWindow* dialog = DialogWindow::FromHandle(hDlg);
    // For a window that is no dialog the rectangle is left untouched.
    if (!dialog || !lpRect)
        return FALSE;
    *lpRect = DialogUnitsToPixels(*lpRect, dialog->baseUnits);
    return TRUE;
}
