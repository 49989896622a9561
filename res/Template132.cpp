#include "res/TabHostTemplate.h"

namespace {

const DialogControl kTabHostControls[] = {
    {ControlKind::TabControl, IDC_TAB_HOST_TABS, "", 6, 0, 655, 185, WS_CHILD | WS_VISIBLE | WS_TABSTOP},
};

}  // namespace

const DialogTemplate kTabHostTemplate{
    IDD_TAB_HOST, 0, 0, 671, 190, WS_CHILD, 0, "", "Arial", 8, kTabHostControls};
