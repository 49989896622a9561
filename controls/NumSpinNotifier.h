#pragma once
// When the numeric spin tells its page about a change. A step made without the
// mouse held notifies at once; while the mouse is held the page hears at most
// once per tick of the hold timer, and once more at release, and only about
// changes.

class NumSpinNotifier {
public:
    // A step; changed: it moved the position. Returns whether to notify now.
    bool Step(bool changed);
    void Press() { m_held = true; }
    // A tick of the hold timer. Returns whether to notify.
    bool Tick() { return TakePending(); }
    // The mouse button goes up. Returns whether to notify.
    bool Release();

    bool IsHeld() const { return m_held; }

private:
    bool TakePending();

    bool m_held = false;
    bool m_pending = false;  // the position changed since the last notification
};
