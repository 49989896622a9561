#pragma once
// What the link asks the main view to show. The link only posts these (the
// core's PostMessage), from whichever thread it runs on; the view changes its
// own windows when it handles them.

#include "platform/core/WinTypes.h"

// wParam: a LinkStatusText for the firmware status line.
constexpr UINT WM_LINK_STATUS_TEXT = WM_USER + 170;
// wParam: 1 connected, 0 not; the Connect button shows it.
constexpr UINT WM_LINK_CONNECT_STATE = WM_USER + 171;
// The link was closed: the send timer stops, the transfer bars go to 0, the
// device name display empties, the level lamps go to 0 and the transfer box hides.
constexpr UINT WM_LINK_CLOSED = WM_USER + 172;
// wParam: the upper bound of the transfer bars, whose position goes to 0.
constexpr UINT WM_LINK_TRANSFER_RANGE = WM_USER + 173;
// The transfer box shows until the transfer ends. wParam 0: it blocks its
// owner (the main view) meanwhile; 1: the program dialog, when one is open.
constexpr UINT WM_LINK_TRANSFER_BOX = WM_USER + 174;

// Texts of the firmware status line that the link itself sets.
enum LinkStatusText : int {
    LINK_TEXT_CONNECTED = 1,  // the loader is being woken
    LINK_TEXT_ERASING,        // the DSP memory is being erased
    LINK_TEXT_SEARCHING,      // the device is looked for after its restart
};

// The text of the number; nullptr for none.
const char* LinkStatusTextOf(int text);
