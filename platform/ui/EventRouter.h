#pragma once
// Turns the Qt events of a layer widget into window messages for its CWnd.

class QEvent;
class QWidget;
class WindowHost;

// The widget's event(): returns whether the event was handled.
bool RouteEvent(WindowHost& host, QEvent* event);
// A scroll area's viewport event (mouse and paint of the visible part).
bool RouteViewportEvent(WindowHost& host, QWidget* viewport, QEvent* event);
// Button presses, releases, double clicks and moves.
bool IsMouseEvent(const QEvent& event);
// The settings every layer widget starts with.
void PrepareHostedWidget(WindowHost& host);
