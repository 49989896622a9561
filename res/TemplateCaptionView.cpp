#include "res/ShellTemplates.h"

namespace {

// The two mode buttons carry no text: their skin faces name the layouts.
// They sit side by side in the lower part of the screen.
constexpr DWORD kModeButton = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;

const DialogControl kCaptionControls[] = {
    {ControlKind::Button, IDC_START_MODE1, "", 96, 176, 120, 32, kModeButton},
    {ControlKind::Button, IDC_START_MODE2, "", 255, 176, 120, 32, kModeButton},
};

}  // namespace

const DialogTemplate kCaptionViewTemplate{IDD_CAPTION_VIEW, 0, 0, 471, 237, WS_CHILD, 0, "", "Arial", 8,
                                          kCaptionControls};
