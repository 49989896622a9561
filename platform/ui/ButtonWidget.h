#pragma once
// The widget of a button control: one widget for every kind, drawn by the
// style for the standard kinds and by its owner (WM_DRAWITEM) when owner-drawn.

#include <QAbstractButton>
#include <QStyleOptionButton>

class QStylePainter;

#include "platform/ui/HostedWidget.h"

class ButtonWidget : public HostedWidget<QAbstractButton> {
public:
    explicit ButtonWidget(QWidget* parent);

    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "Button"; }
    UINT DialogCode() const override;
    UINT ColorRequest() const override;
    bool PaintsItself() const override { return Kind() == BS_OWNERDRAW; }
    void ApplyStyle() override;
    // Every kind but the group box, owner-drawn buttons too.
    bool TakesClickFocus() const override { return Kind() != BS_GROUPBOX; }
    void SetText(const CString& text) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    DWORD Kind() const { return WindowHost::style & BS_TYPEMASK; }
    bool IsCheckKind() const;
    bool IsRadioKind() const;
    void Clicked();
    void CheckAlone();
    void RedrawOwnerDrawn();
    void DrawOwnerItem();
    void DrawMark(QStylePainter& painter, QStyleOptionButton option);
    UINT m_check = 0;
};
