#pragma once
// Which widget SetCursor shows its cursor over: the window answering
// WM_SETCURSOR, else the one under the mouse.

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPointer>

class QWidget;

class CursorTargetScope {
public:
    explicit CursorTargetScope(QWidget* widget);
    ~CursorTargetScope();
    CursorTargetScope(const CursorTargetScope&) = delete;
    CursorTargetScope& operator=(const CursorTargetScope&) = delete;

private:
    QPointer<QWidget> m_previous;
};

void ShowCursorOver(QWidget& widget, const QCursor& cursor);
