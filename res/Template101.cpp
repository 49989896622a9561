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
};

}  // namespace

const DialogTemplate kMainFormTemplate{IDD_MAIN_FORM, 0, 0, 832, 391, WS_CHILD, 0, "", "Arial", 8, kMainFormControls};
