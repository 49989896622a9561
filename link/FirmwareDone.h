#pragma once
// The end of a firmware update, once the device acknowledged its end packet.

#include "link/LinkControl.h"
#include "platform/core/WinTypes.h"

// With stage FW_END while an update runs: pauses the worker, leaves firmware
// mode, closes the link (the device restarts into its new firmware) and tells
// the user. Anything else changes nothing, so a second notice of the same
// end shows no second box. Returns whether the update was ended.
bool FinishFirmwareUpdate(LPARAM stage, ILinkControl& link);
