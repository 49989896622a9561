/*
 * Hosts a plain QWidget as the window class named "Static" and overrides how messages, style
 * changes and text changes are handled.
 */
#pragma once
// The widget of a static control; it paints itself into its surface.

#include <QWidget>

#include <memory>

#include "platform/ui/HostedWidget.h"

class BitmapData;

class StaticWidget : public HostedWidget<QWidget> {
public:
    explicit StaticWidget(QWidget* parent);

    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "Static"; }
    UINT DialogCode() const override { return DLGC_STATIC; }
    void ApplyStyle() override;
    void SetText(const CString& text) override;

private:
    // Masked afresh on each call, so no cached copy can fall behind the style.
    DWORD Type() const { return WindowHost::style & SS_TYPEMASK; }
    HBITMAP SetPicture(HBITMAP picture);
    void Paint();
    void PaintText(class CDC& dc);
    void PaintShape(class CDC& dc);
    void PaintPicture(class CDC& dc);
    void DrawOwnerItem(HDC dc);
    // Shared ownership keeps the bitmap data alive while the widget holds it.
    std::shared_ptr<BitmapData> m_picture;
};
