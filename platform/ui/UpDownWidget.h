#pragma once
// The widget of the up-down control: two arrow halves it paints itself, the
// range and position, the buddy it works with and the repeat while held.

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>

#include <vector>

#include "platform/ui/HostedWidget.h"
#include "platform/ui/UpDownMessages.h"

class UpDownWidget : public HostedWidget<QWidget> {
public:
    explicit UpDownWidget(QWidget* parent);
    ~UpDownWidget() override;

    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "msctls_updown32"; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    enum class Part { None, Up, Down };

    LRESULT Create();
    void Step(int direction, UINT increment);
    UINT HeldIncrement() const;
    Part PartAt(QPoint point) const;
    void Press(Part part);
    void FocusBuddyEdit();
    void Release();
    void SetBuddy(HWND buddy);
    void AlignToBuddy();
    void ShowInBuddy();
    int ReadBuddy(bool* error) const;
    void SendScroll(WORD code);
    void Paint();

    int m_lower = 100;  // the usual range runs from 100 down to 0
    int m_upper = 0;
    int m_position = 0;
    int m_base = 10;
    HWND m_buddy = nullptr;
    std::vector<UDACCEL> m_accel = {{0, 1}, {2, 5}, {5, 20}};
    Part m_pressed = Part::None;
    bool m_overPressed = false;
    QElapsedTimer m_held;
    QBasicTimer m_repeat;
};
