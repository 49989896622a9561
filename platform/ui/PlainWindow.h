#pragma once
// The widget of a plain window (the default window class): it draws nothing
// of its own, so everything it shows comes from its handlers through the
// retained surface.

#include <QWidget>

#include "platform/ui/HostedWidget.h"

class PlainWindow : public HostedWidget<QWidget> {
public:
    explicit PlainWindow(QWidget* parent);
};
