#include "res/LinkTemplates.h"

namespace {

// No system menu, so no close box: the box goes when the transfer ends.
const DialogControl kTransferBoxControls[] = {
    {ControlKind::Static, 1433, "", 22, 10, 136, 21, WS_CHILD | WS_VISIBLE | SS_CENTER},
};

}  // namespace

const DialogTemplate kTransferBoxTemplate{
    IDD_TRANSFER_BOX, 0, 0, 191, 50, WS_POPUP | WS_CAPTION, 0, "Data transmission", "Arial", 10, kTransferBoxControls};
