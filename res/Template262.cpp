#include "res/SystemWindowTemplate.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

// The frame is wide enough for the system settings page's limiter block and
// tall enough for the volume limits page.
const DialogControl kSystemWindowControls[] = {
    {ControlKind::Button, 8401, "Vol Set", 4, 4, 60, 18, kShown | BS_OWNERDRAW | WS_TABSTOP},
    {ControlKind::Button, 8402, "System", 66, 4, 60, 18, kShown | BS_OWNERDRAW | WS_TABSTOP},
    {ControlKind::TabControl, 8400, "", 4, 26, 252, 170, kShown},
};

}  // namespace

const DialogTemplate kSystemWindowTemplate{IDD_SYSTEM_WINDOW, 0, 0, 260, 200,
                                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0,
                                           "System", "Arial", 10, kSystemWindowControls};
