#pragma once
// The widget of a progress bar; it paints itself into its surface.

#include <QWidget>

#include "platform/ui/HostedWidget.h"
#include "platform/ui/ProgressMessages.h"

class ProgressWidget : public HostedWidget<QWidget> {
public:
    explicit ProgressWidget(QWidget* parent);
    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "msctls_progress32"; }

private:
    // Moves to the position (kept in the range); returns the one before.
    int MoveTo(int position);
    void Paint();

    int m_low = 0;
    int m_high = 100;
    int m_position = 0;
    int m_step = 10;
    COLORREF m_bar = CLR_DEFAULT;
    COLORREF m_background = CLR_DEFAULT;
};
