#pragma once
// The widget of a tooltip control: never shown itself, it gives its tools'
// widgets their tip texts and sets the colours tips are shown in.

#include <QWidget>

#include <vector>

#include "platform/ui/HostedWidget.h"
#include "platform/ui/ToolTipMessages.h"

class ToolTipWidget : public HostedWidget<QWidget> {
public:
    explicit ToolTipWidget(QWidget* parent) : HostedWidget<QWidget>(parent) {}
    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "tooltips_class32"; }
    bool PaintsItself() const override { return false; }

private:
    struct Tool {
        HWND window;
        UINT_PTR id;
        QString text;
    };

    static HWND ToolWindow(const TOOLINFO& info);
    Tool* Find(const TOOLINFO& info);
    void Show(const Tool& tool) const;
    void SetColour(QPalette::ColorRole role, COLORREF colour) const;

    std::vector<Tool> m_tools;
    bool m_active = true;
};
