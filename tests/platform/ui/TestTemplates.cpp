/*
 * Defines two dialog templates as constant tables: a settings box with one of each common control,
 * and a child form with a static and a tab control. Each template refers to its control array, so
 * the arrays must exist as long as the templates do.
 */
#include "tests/platform/ui/TestTemplates.h"

namespace {

// Leave this out for a control that starts hidden, as kComRadio does.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
const char* const kLevels[] = {"Low", "Mid", "High"};

// The order matters. UDS_AUTOBUDDY takes the control before the spin as its buddy, so the edit
// must come right before it. WS_GROUP on the first radio button opens the group, and the next
// WS_GROUP, on the static, ends it after three buttons.
const DialogControl kSettingsControls[] = {
    {ControlKind::Edit, kGainEdit, "", 10, 10, 60, 12, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlKind::UpDown, kGainSpin, "", 70, 10, 10, 12,
     kChild | UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_NOTHOUSANDS},
    {ControlKind::Button, kEnabledCheck, "&Enabled", 10, 30, 60, 10, kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
    {ControlKind::ComboBox, kLevelCombo, "", 10, 45, 60, 60, kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0,
     kLevels},
    {ControlKind::Button, kUsbRadio, "USB", 10, 65, 40, 10, kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {ControlKind::Button, kWifiRadio, "WIFI", 55, 65, 40, 10, kChild | BS_AUTORADIOBUTTON},
    {ControlKind::Button, kComRadio, "COM", 100, 65, 40, 10, WS_CHILD | BS_AUTORADIOBUTTON},
    {ControlKind::Static, -1, "Gain", 100, 10, 40, 8, kChild | SS_LEFT | WS_GROUP},
    {ControlKind::Button, IDOK, "OK", 40, 100, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
    {ControlKind::Button, IDCANCEL, "Cancel", 100, 100, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
};

const DialogControl kFormControls[] = {
    {ControlKind::Static, 1000, "", 20, 140, 400, 100, kChild | SS_NOTIFY},
    {ControlKind::TabControl, 1368, "", 7, 4, 817, 129, kChild | WS_TABSTOP},
};

}  // namespace

const DialogTemplate kSettingsTemplate{
    9001, 0, 0, 200, 120, DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "Settings", "Arial", 8,
    kSettingsControls};

const DialogTemplate kFormTemplate{9002, 0, 0, 832, 391, WS_CHILD, 0, "", "Arial", 8, kFormControls};
