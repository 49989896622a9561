#include "res/ShellTemplates.h"

namespace {

// The box names no size: one line with the model name and an OK button.
const DialogControl kAboutControls[] = {
    {ControlKind::Static, IDC_ABOUT_MODEL_NAME, "", 12, 14, 166, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {ControlKind::Button, IDOK, "OK", 128, 34, 50, 14, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP},
};

}  // namespace

const DialogTemplate kAboutBoxTemplate{IDD_ABOUTBOX, 0, 0, 190, 56, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                       0, "About", "Arial", 8, kAboutControls};
