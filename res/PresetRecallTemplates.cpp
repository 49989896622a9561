#include "res/PresetRecallTemplates.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kSkinned = kShown | BS_OWNERDRAW | WS_TABSTOP;

// The template gives only the window's size: the places below are chosen. The
// ten preset buttons run in one row, the volume fader stands at the right.
constexpr int kPresetLeft = 12;
constexpr int kPresetPitch = 55;
constexpr int kPresetTop = 52;

constexpr DialogControl Preset(int i)
{
    return {ControlKind::Button, IDC_RECALL_PRESET_FIRST + i, "", kPresetLeft + kPresetPitch * i, kPresetTop, 50, 40,
            kSkinned};
}

const DialogControl kRecallControls[] = {
    {ControlKind::Button, IDC_RECALL_CONNECT, "", 12, 12, 68, 18, kSkinned},
    Preset(0), Preset(1), Preset(2), Preset(3), Preset(4), Preset(5), Preset(6), Preset(7), Preset(8), Preset(9),
    {ControlKind::Button, IDOK, "", 12, 148, 50, 18, kSkinned},
    {ControlKind::Button, IDC_RECALL_APPLY, "", 68, 148, 50, 18, kSkinned},
    {ControlKind::Static, IDC_RECALL_PROGRESS, "", 130, 154, 420, 8, kShown},
    {ControlKind::Static, IDC_RECALL_GAIN_FADER, "", 584, 28, 28, 120, kShown | SS_NOTIFY | WS_TABSTOP},
    {ControlKind::Edit, IDC_RECALL_GAIN_EDIT, "", 614, 82, 36, 12, kShown | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP},
    {ControlKind::UpDown, IDC_RECALL_GAIN_SPIN, "", 650, 82, 6, 12, WS_CHILD | UDS_ARROWKEYS | UDS_ALIGNRIGHT},
    {ControlKind::Button, IDC_RECALL_MINIMIZE, "Min", 610, 4, 20, 12, kSkinned},
    {ControlKind::Button, IDC_RECALL_CLOSE, "Close", 633, 4, 20, 12, kSkinned},
};

const DialogControl kGateControls[] = {
    {ControlKind::Static, -1, "密码：", 14, 24, 30, 10, kShown | SS_LEFT},
    {ControlKind::Edit, IDC_GATE_CODE, "", 48, 22, 120, 14,
     kShown | WS_BORDER | ES_AUTOHSCROLL | ES_PASSWORD | ES_NUMBER | WS_TABSTOP},
    {ControlKind::Button, IDOK, "确定", 20, 56, 40, 14, kShown | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDCANCEL, "退出", 70, 56, 40, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDC_GATE_UPDATE, "机器软件升级", 120, 56, 56, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
};

}  // namespace

// A pop-up without caption: the window moves by a press on its surface.
const DialogTemplate kPresetRecallTemplate{
    IDD_PRESET_RECALL, 0, 0, 657, 176, DS_SETFONT | WS_POPUP, 0, "", "Arial", 10, kRecallControls};

const DialogTemplate kAccessGateTemplate{IDD_ACCESS_GATE, 0, 0, 187, 96,
                                         DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "密码",
                                         "Arial", 10, kGateControls};
