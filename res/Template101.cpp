#include "res/LinkTemplates.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kHidden = WS_CHILD;
constexpr DWORD kLamp = kHidden | SS_NOTIFY;

// The main form: graph and page area above, the link's displays and the
// level lamps along the strip below. The strip's other controls come with
// the main-window work.
const DialogControl kMainFormControls[] = {
    {ControlKind::Static, 1000, "", 7, 136, 500, 120, kChild | SS_NOTIFY},
    {ControlKind::TabControl, 1368, "", 7, 4, 817, 129, kChild | WS_TABSTOP},
    {ControlKind::Static, 1873, "", 515, 136, 150, 14, kChild | SS_CENTER},
    {ControlKind::Static, 1483, "Name", 515, 156, 40, 12, kChild | SS_LEFT},
    {ControlKind::Edit, 1002, "", 557, 156, 110, 12, kChild | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY},
    {ControlKind::Button, 1413, "", 680, 136, 60, 24, kChild | BS_OWNERDRAW | WS_TABSTOP},
    {ControlKind::Static, 1414, "", 515, 176, 300, 10, kChild},
    {ControlKind::Static, 1404, "", 40, 262, 8, 120, kLamp},
    {ControlKind::Static, 1405, "", 110, 262, 8, 120, kLamp},
    {ControlKind::Static, 1406, "", 180, 262, 8, 120, kLamp},
    {ControlKind::Static, 1407, "", 250, 262, 8, 120, kLamp},
    {ControlKind::Static, 1408, "", 320, 262, 8, 120, kLamp},
    {ControlKind::Static, 1409, "", 390, 262, 8, 120, kLamp},
    // Delays and listening positions: the six read-outs and the delay manager
    // button show; the step, position, unit and mode-file buttons and the
    // position caption are made hidden.
    {ControlKind::Static, 8960, "", 515, 196, 46, 10, kChild | SS_CENTER},
    {ControlKind::Static, 8961, "", 565, 196, 46, 10, kChild | SS_CENTER},
    {ControlKind::Static, 8962, "", 615, 196, 46, 10, kChild | SS_CENTER},
    {ControlKind::Static, 8963, "", 665, 196, 46, 10, kChild | SS_CENTER},
    {ControlKind::Static, 8964, "", 715, 196, 46, 10, kChild | SS_CENTER},
    {ControlKind::Static, 8965, "", 765, 196, 46, 10, kChild | SS_CENTER},
    {ControlKind::Button, 8910, "Up", 515, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8920, "Down", 537, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8911, "Up", 565, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8921, "Down", 587, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8912, "Up", 615, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8922, "Down", 637, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8913, "Up", 665, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8923, "Down", 687, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8914, "Up", 715, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8924, "Down", 737, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8915, "Up", 765, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 8925, "Down", 787, 208, 20, 12, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2066, "1", 515, 224, 22, 14, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2067, "2", 539, 224, 22, 14, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2068, "3", 563, 224, 22, 14, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2069, "4", 587, 224, 22, 14, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2064, "", 613, 224, 40, 14, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2070, "Open", 657, 224, 40, 14, kHidden | BS_OWNERDRAW},
    {ControlKind::Button, 2071, "Save", 701, 224, 40, 14, kHidden | BS_OWNERDRAW},
    {ControlKind::Static, 2072, "", 745, 224, 60, 12, kHidden | SS_CENTER},
    {ControlKind::Button, 2246, "editDelay", 745, 136, 72, 18, kChild | BS_OWNERDRAW | WS_TABSTOP},
};

}  // namespace

const DialogTemplate kMainFormTemplate{IDD_MAIN_FORM, 0, 0, 832, 391, WS_CHILD, 0, "", "Arial", 8, kMainFormControls};
