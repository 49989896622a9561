// Template 452: the cloud window's upload page.

#include "res/CloudDialogIds.h"
#include "res/CloudTemplates.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kField = kShown | ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP;
// Plain push buttons: the skinned buttons make themselves owner-drawn, and
// the list buttons take their bitmap's size.
constexpr DWORD kSkinned = kShown | BS_PUSHBUTTON | WS_TABSTOP;

const DialogControl kUploadControls[] = {
    {ControlKind::Edit, IDC_UPLOAD_SOUND_NAME, "", 93, 50, 182, 17, kField},
    {ControlKind::Button, IDC_UPLOAD_BRAND, "", 514, 48, 80, 16, kSkinned},
    {ControlKind::Button, IDC_UPLOAD_MOTORCYCLE, "", 615, 48, 80, 16, kSkinned},
    {ControlKind::Button, IDC_UPLOAD_MODEL, "", 92, 77, 150, 16, kSkinned},
    {ControlKind::Button, IDC_UPLOAD_STYLE, "", 514, 77, 150, 16, kSkinned},
    {ControlKind::Button, IDC_UPLOAD_CHARGE, "", 92, 109, 150, 16, kSkinned},
    {ControlKind::Edit, IDC_UPLOAD_PRICE, "", 515, 109, 182, 16, kField},
    {ControlKind::Edit, IDC_UPLOAD_SOUND_PATH, "", 93, 149, 288, 17, kField},
    {ControlKind::Button, IDC_UPLOAD_ADD_SOUND, "", 388, 147, 70, 20, kSkinned},
    {ControlKind::Edit, IDC_UPLOAD_DESCRIPTION, "", 93, 178, 602, 58,
     kShown | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
    {ControlKind::Static, IDC_UPLOAD_PICTURE, "", 93, 248, 91, 77, kShown},
    {ControlKind::Button, IDC_UPLOAD_ADD_PICTURE, "", 191, 248, 70, 20, kSkinned},
    {ControlKind::Button, IDC_UPLOAD_CANCEL, "", 327, 295, 70, 20, kSkinned},
    {ControlKind::Button, IDC_UPLOAD_OK, "", 476, 295, 70, 20, kSkinned},
};

}  // namespace

const DialogTemplate kCloudUploadTemplate{
    IDD_CLOUD_UPLOAD, 0, 0, 781, 374, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, "", "Arial", 7, kUploadControls};
