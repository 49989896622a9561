#include "res/LinkTemplates.h"

namespace {

constexpr DWORD kLog = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
constexpr DWORD kSmallEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

const DialogControl kMonitorControls[] = {
    {ControlKind::Edit, 1221, "", 8, 22, 222, 169, kLog},
    {ControlKind::Edit, 1024, "", 239, 22, 207, 169, kLog},
    {ControlKind::Static, -1, "写数据", 82, 6, 31, 9, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {ControlKind::Static, -1, "读数据", 326, 6, 25, 8, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {ControlKind::Button, 1222, "Clear", 157, 197, 50, 14, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP},
    {ControlKind::Edit, 1884, "", 36, 194, 40, 14, kSmallEdit},
    {ControlKind::Edit, 1885, "", 250, 195, 40, 14, kSmallEdit},
};

}  // namespace

const DialogTemplate kMonitorTemplate{
    IDD_MONITOR, 0, 0, 476, 219, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "Lock", "System", 10, kMonitorControls};
