/*
 * Describes two dialogs, each a control table wrapped in a DialogTemplate with the same frame
 * styles. The tables stay private to the file, while the templates can be used elsewhere because
 * the included header declares them extern; a namespace-scope const is otherwise local to its
 * file.
 */
#include "res/ReportDialogTemplates.h"

#include "res/ReportDialogIds.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
// WS_SYSMENU gives the caption its close box, which, like Esc, sends IDCANCEL; neither table holds
// an OK or Cancel button.
constexpr DWORD kModal = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Six 100-pixel columns fit the list without a horizontal scroll bar.
const DialogControl kDataViewControls[] = {
    {ControlKind::ListView, IDC_REPORT_LIST, "", 7, 7, 416, 250,
     kShown | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS},
    {ControlKind::Button, IDC_REPORT_PRINT, "打印", 7, 264, 60, 16, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, IDC_REPORT_EXPORT, "导出Excel", 75, 264, 60, 16, kShown | BS_PUSHBUTTON | WS_TABSTOP},
};

// A store and a load button under each of the four groups.
const DialogControl kDataModeControls[] = {
    {ControlKind::Button, -1, "设备场景数据", 7, 7, 120, 40, kShown | BS_GROUPBOX},
    {ControlKind::Button, 1000, "存储", 17, 22, 45, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, 1001, "读取", 72, 22, 45, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, -1, "设备效果数据", 137, 7, 120, 40, kShown | BS_GROUPBOX},
    {ControlKind::Button, 1002, "存储", 147, 22, 45, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, 1003, "读取", 202, 22, 45, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, -1, "电脑存储场景数据", 7, 55, 120, 40, kShown | BS_GROUPBOX},
    {ControlKind::Button, 1004, "存储", 17, 70, 45, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, 1005, "读取", 72, 70, 45, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, -1, "电脑存储效果数据", 137, 55, 120, 40, kShown | BS_GROUPBOX},
    {ControlKind::Button, 1006, "存储", 147, 70, 45, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Button, 1007, "读取", 202, 70, 45, 14, kShown | BS_PUSHBUTTON | WS_TABSTOP},
};

}  // namespace

// The size leaves a margin of 7 units: the list ends at 7 + 416 = 423 of 430, the buttons at 264 +
// 16 = 280 of 287.
const DialogTemplate kDataViewDlgTemplate{
    IDD_DATA_VIEW, 0, 0, 430, 287, kModal, 0, "参数值显示", "Arial", 9, kDataViewControls};

// Store buttons have the even ids from 1000 to 1006, and each load button the odd id after its
// store. The group boxes share -1, so an id cannot tell them apart.
const DialogTemplate kDataModeDlgTemplate{IDD_DATA_MODE, 0, 0, 264, 102, kModal, 0, "Dialog", "Arial", 9,
                                          kDataModeControls};
