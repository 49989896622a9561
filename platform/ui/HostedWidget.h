#pragma once
// The layer's widgets: a Qt widget class joined with the window state. Every
// event goes to the router, which turns it into window messages; the base
// Qt class only sees what the default handling hands back.

#include <QAbstractScrollArea>
#include <QKeyEvent>

#include <utility>

#include "platform/ui/EventRouter.h"
#include "platform/ui/WindowHost.h"

template <class QtBase>
class HostedWidget : public QtBase, public WindowHost {
public:
    template <class... Args>
    explicit HostedWidget(Args&&... args) : QtBase(std::forward<Args>(args)...)
    {
        PrepareHostedWidget(*this);
    }

    QWidget* Widget() override { return this; }

    bool BaseEvent(QEvent* event) override
    {
        // Key presses go straight to the key handler: the generic event
        // handling would move the focus on Tab, which the dialog manager decides.
        if (event->type() == QEvent::KeyPress) {
            QtBase::keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
        return QtBase::event(event);
    }

protected:
    bool event(QEvent* event) override { return RouteEvent(*this, event); }
};

// A scroll area (multi-line edit, list view): the mouse events of its
// viewport are the window's mouse messages as well.
template <class QtBase>
class HostedScrollArea : public HostedWidget<QtBase> {
public:
    using HostedWidget<QtBase>::HostedWidget;

    bool BaseViewportEvent(QEvent* event) override { return QtBase::viewportEvent(event); }

protected:
    bool viewportEvent(QEvent* event) override { return RouteViewportEvent(*this, this->viewport(), event); }
};
