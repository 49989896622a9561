#include "res/CloudTemplates.h"

#include "res/CloudDialogIds.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

// The buttons are plain push buttons: the skinned button draws them itself.
const DialogControl kWindowControls[] = {
    // The container never gets a tab item: it only holds the pages.
    {ControlKind::TabControl, IDC_CLOUD_CONTAINER, "", 0, 22, 714, 387,
     kShown | TCS_OWNERDRAWFIXED | TCS_FIXEDWIDTH},
    {ControlKind::Button, IDC_CLOUD_CLOSE, "", 696, 8, 18, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
};

const DialogControl kLoginControls[] = {
    {ControlKind::Edit, IDC_CLOUD_PASSWORD, "", 267, 253, 200, 18,
     kShown | ES_CENTER | ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::Edit, IDC_CLOUD_USER, "", 267, 220, 200, 18, kShown | ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::Button, IDC_CLOUD_LOGIN, "", 234, 280, 138, 17, kShown | BS_PUSHBUTTON | WS_TABSTOP},
};

}  // namespace

// A pop-up without caption or border.
const DialogTemplate kCloudWindowTemplate{
    IDD_CLOUD_WINDOW, 0, 0, 714, 406, WS_POPUP | DS_SETFONT, 0, "", "Arial", 7, kWindowControls};

const DialogTemplate kCloudLoginTemplate{
    IDD_CLOUD_LOGIN, 0, 0, 821, 405, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, "", "Arial", 7, kLoginControls};
