#pragma once
// A modal window takes the front and the focus from the window it sits over
// (disabling that window even drops its focus); when the modal window ends,
// the owner gets them back: raised, activated, and the focus on the control
// that had it.

#include "platform/ui/UiTypes.h"

class OwnerReturn {
public:
    // Notes the focus within the owner, a top-level window (or null).
    explicit OwnerReturn(HWND owner);
    void GiveBack() const;

private:
    HWND m_owner = nullptr;
    HWND m_focus = nullptr;
};
