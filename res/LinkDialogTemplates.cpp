#include "res/LinkDialogTemplates.h"

#include "res/LinkDialogIds.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kHidden = WS_CHILD;
constexpr DWORD kModal = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The dialog is set to 385 by 220 pixels when it opens, smaller than the
// template: every control lies within about 380 by 190 pixels (190 by 100
// units of Arial 10), so it stays inside the client area under any frame.
// The mode radios, the tool label, the interface group and the port list stay
// hidden: updates always go over USB.
const DialogControl kUpgradeControls[] = {
    {ControlKind::Button, IDC_UPGRADE_USB, "USB", 64, 103, 26, 10, kHidden | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {ControlKind::Button, IDC_UPGRADE_WIFI, "WIFI", 92, 103, 26, 10, kHidden | BS_AUTORADIOBUTTON},
    {ControlKind::Button, IDC_UPGRADE_COM, "COM", 120, 103, 26, 10, kHidden | BS_AUTORADIOBUTTON},
    // The gradient bar paints itself: a plain window is all it needs.
    {ControlKind::Static, IDC_UPGRADE_PROGRESS, "Progress1", 12, 40, 168, 12, kShown | WS_BORDER | WS_GROUP},
    {ControlKind::Static, IDC_UPGRADE_STATUS, "", 12, 56, 168, 12, kShown | SS_CENTER},
    {ControlKind::Button, IDC_UPGRADE_UPDATE, "Update", 30, 80, 56, 15, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Static, IDC_UPGRADE_FILE_LABEL, "Hex File", 12, 12, 40, 8, kHidden | SS_LEFT},
    {ControlKind::Edit, IDC_UPGRADE_PATH, "", 12, 20, 122, 14, kShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {ControlKind::Button, IDC_UPGRADE_BROWSE, "Browse", 138, 20, 42, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Static, IDC_UPGRADE_TOOL_LABEL, "Update Tool", 12, 103, 50, 8, kHidden | SS_LEFT},
    {ControlKind::Button, IDC_UPGRADE_FILE_GROUP, "Hex File", 5, 4, 182, 70, kShown | BS_GROUPBOX},
    {ControlKind::Button, IDC_UPGRADE_LINK_GROUP, "Communication interface", 5, 97, 182, 20, kHidden | BS_GROUPBOX},
    {ControlKind::Button, IDC_UPGRADE_QUIT, "Cancel", 106, 80, 56, 15, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::ComboBox, IDC_UPGRADE_PORTS, "", 148, 101, 34, 80,
     kHidden | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
};

const DialogControl kConnectControls[] = {
    {ControlKind::Button, IDOK, "Link", 70, 69, 50, 14, kShown | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDC_CONNECT_USB, "Use the USB connect to the device", 14, 11, 132, 10,
     kShown | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {ControlKind::Button, IDC_CONNECT_WIFI, "Use the WIFI connect to the device", 14, 31, 132, 10,
     kShown | BS_AUTORADIOBUTTON},
    {ControlKind::Button, IDC_CONNECT_COM, "Use the COM connect to the device", 14, 51, 132, 10,
     kShown | BS_AUTORADIOBUTTON},
    {ControlKind::ComboBox, IDC_CONNECT_PORTS, "", 150, 50, 40, 155,
     kShown | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP},
};

const DialogControl kDeviceControls[] = {
    {ControlKind::Button, IDOK, "OK", 74, 74, 50, 14, kShown | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDC_DEVICE_CHANGE, "Change Current Device ID", 9, 8, 165, 10,
     kShown | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {ControlKind::ComboBox, IDC_DEVICE_NEW_ID, "", 109, 18, 48, 30, kShown | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Button, IDC_DEVICE_CONNECT, "Re_Connect To Device", 9, 46, 90, 10, kShown | BS_AUTORADIOBUTTON},
    {ControlKind::ComboBox, IDC_DEVICE_CONNECT_ID, "", 109, 46, 48, 30,
     kShown | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP},
};

}  // namespace

const DialogTemplate kUpgradeDlgTemplate{
    IDD_UPGRADE, 0, 0, 223, 158, kModal, 0, "软件升级", "Arial", 10, kUpgradeControls};

const DialogTemplate kConnectDlgTemplate{IDD_CONNECT, 0, 0, 199, 88, kModal, 0, "Link", "Arial", 10, kConnectControls};

const DialogTemplate kDeviceDlgTemplate{IDD_DEVICE, 0, 0, 187, 96, kModal, 0, "Device", "Arial", 10, kDeviceControls};
