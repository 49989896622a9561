#include "res/HelpTemplate.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kHidden = WS_CHILD;
constexpr DWORD kModal = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// The picture on top, the texts under it, the three buttons along the bottom.
const DialogControl kHelpControls[] = {
    {ControlKind::Static, IDC_HELP_PICTURE, "#382", 31, 7, 137, 45, kShown | SS_BITMAP},
    {ControlKind::Static, IDC_HELP_VERSION, "DSP Tuner  Version 2.0", 10, 58, 180, 10, kShown | SS_CENTER},
    {ControlKind::Static, IDC_HELP_LINK, "", 10, 70, 180, 10, kShown | SS_CENTER | SS_NOTIFY},
    {ControlKind::Static, IDC_HELP_EDITION, "", 10, 82, 180, 10, kHidden | SS_CENTER},
    {ControlKind::Static, IDC_HELP_IDENTITY, "", 10, 82, 180, 10, kShown | SS_CENTER},
    {ControlKind::Static, IDC_HELP_SPARE, "", 10, 94, 180, 10, kHidden | SS_CENTER},
    {ControlKind::Button, IDC_HELP_FIRMWARE, "Firmware Update", 10, 110, 70, 14, kShown | kPush},
    {ControlKind::Button, IDC_HELP_LANGUAGE, "Chinese", 86, 110, 48, 14, kShown | kPush},
    {ControlKind::Button, IDC_HELP_QUIT, "Quit", 140, 110, 50, 14, kShown | kPush},
};

}  // namespace

const DialogTemplate kHelpTemplate{IDD_HELP, 0, 0, 200, 132, kModal, 0, "Help", "Arial", 10, kHelpControls};
