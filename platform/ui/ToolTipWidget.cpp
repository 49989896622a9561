#include "platform/ui/ToolTipWidget.h"

#include <QToolTip>

#include <algorithm>

#include "platform/ui/BuiltInClasses.h"
#include "platform/ui/ColorQt.h"
#include "platform/ui/ToolTipCtrl.h"

HWND ToolTipWidget::ToolWindow(const TOOLINFO& info)
{
    return (info.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(info.uId) : info.hwnd;
}

ToolTipWidget::Tool* ToolTipWidget::Find(const TOOLINFO& info)
{
    const HWND window = ToolWindow(info);
    const UINT_PTR id = (info.uFlags & TTF_IDISHWND) ? 0 : info.uId;
    const auto tool = std::find_if(m_tools.begin(), m_tools.end(),
                                   [&](const Tool& t) { return t.window == window && t.id == id; });
    return tool == m_tools.end() ? nullptr : &*tool;
}

void ToolTipWidget::Show(const Tool& tool) const
{
    if (WindowHost* host = HostFromHandle(tool.window))
        host->Widget()->setToolTip(m_active ? tool.text : QString());
}

void ToolTipWidget::SetColour(QPalette::ColorRole role, COLORREF colour) const
{
    QPalette colours = QToolTip::palette();
    colours.setColor(role, ToQColor(colour));
    QToolTip::setPalette(colours);
}

LRESULT ToolTipWidget::ClassProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
    switch (message) {
    case TTM_ADDTOOL: {
        if (!info || !HostFromHandle(ToolWindow(*info)))
            return FALSE;
        const QString text = QString::fromUtf8(info->lpszText ? info->lpszText : "");
        if (Tool* known = Find(*info)) {
            known->text = text;
            Show(*known);
            return TRUE;
        }
        m_tools.push_back(Tool{ToolWindow(*info), (info->uFlags & TTF_IDISHWND) ? 0 : info->uId, text});
        Show(m_tools.back());
        return TRUE;
    }
    case TTM_DELTOOL:
        if (Tool* known = info ? Find(*info) : nullptr) {
            if (WindowHost* host = HostFromHandle(known->window))
                host->Widget()->setToolTip(QString());
            m_tools.erase(m_tools.begin() + (known - m_tools.data()));
        }
        return 0;
    case TTM_UPDATETIPTEXT:
        if (Tool* known = info ? Find(*info) : nullptr) {
            known->text = QString::fromUtf8(info->lpszText ? info->lpszText : "");
            Show(*known);
        }
        return 0;
    case TTM_ACTIVATE:
        m_active = wParam != 0;
        for (const Tool& tool : m_tools)
            Show(tool);
        return 0;
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(m_tools.size());
    case TTM_SETTIPTEXTCOLOR:
        SetColour(QPalette::ToolTipText, static_cast<COLORREF>(wParam));
        return 0;
    case TTM_SETTIPBKCOLOR:
        SetColour(QPalette::ToolTipBase, static_cast<COLORREF>(wParam));
        return 0;
    case TTM_RELAYEVENT:
        return 0;
    default:
        return WindowHost::ClassProc(message, wParam, lParam);
    }
}

WindowClass ToolTipWindowClass()
{
    WindowClass windowClass;
    windowClass.name = "tooltips_class32";
    windowClass.makeWidget = [](QWidget* parent, const CREATESTRUCT&) -> WindowHost* { return new ToolTipWidget(parent); };
    windowClass.makeObject = [] { return std::make_unique<CToolTipCtrl>(); };
    return windowClass;
}
