#include "platform/ui/ControlColors.h"

#include <QWidget>

#include "platform/ui/ColorQt.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowHost.h"
#include "platform/ui/Wnd.h"

namespace {

bool IsWindowColoured(UINT message)
{
    return message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
}

}  // namespace

ControlColors AskControlColors(WindowHost& control, UINT message)
{
    ScopedWindowDC dc(control.Handle(), false);
    const HWND self = control.Handle();
    const HWND parent = GetParent(self);
    const HWND asked = message == WM_CTLCOLORDLG || !parent ? self : parent;
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessage(asked, message, reinterpret_cast<WPARAM>(dc.Handle()), reinterpret_cast<LPARAM>(self)));
    if (!brush)
        brush = reinterpret_cast<HBRUSH>(DefaultControlColors(message, reinterpret_cast<WPARAM>(dc.Handle())));
    ControlColors colors;
    const BrushData* data = DataOf(brush);
    colors.fillBackground = data && !data->IsNull();
    colors.background = ToQColor(data ? data->color : GetSysColor(COLOR_BTNFACE));
    if (const HDC handle = dc.Handle()) {
        colors.text = ToQColor(handle->state.textColor);
        colors.textBackground = ToQColor(handle->state.bkColor);
        colors.transparentText = handle->state.bkMode == TRANSPARENT;
    }
    return colors;
}

LRESULT DefaultControlColors(UINT message, WPARAM hdc)
{
    const bool window = IsWindowColoured(message);
    if (CDC* dc = hdc ? CDC::FromHandle(reinterpret_cast<HDC>(hdc)) : nullptr) {
        dc->SetTextColor(GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
        dc->SetBkColor(GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
    }
    return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE));
}

void ApplyControlColors(QWidget& widget, const ControlColors& colors)
{
    QPalette palette = widget.palette();
    const QColor fill = colors.fillBackground ? colors.background : QColor(Qt::transparent);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, fill);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, colors.text);
    if (palette != widget.palette())
        widget.setPalette(palette);
    if (widget.autoFillBackground() != colors.fillBackground)
        widget.setAutoFillBackground(colors.fillBackground);
}
