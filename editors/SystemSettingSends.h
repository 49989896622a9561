#pragma once
// What the system settings page's controls change and send, apart from their
// window: each stores into its system global and sends that system item.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CSystemItemSends;

// The selection differs from g_backlight: stored, and sent while connected.
// True when sent.
bool ChangeBacklight(int selection, CSystemItemSends& sends);
// The selection differs from the source byte of g_systemSettings: stored, and
// sent while connected. True when sent.
bool ChangeSource(int selection, CSystemItemSends& sends);
// The value into its byte of the system globals and its item sent; when
// nothing could be sent the byte keeps what it had. True when sent.
bool StoreAndSend(BYTE& stored, int value, int item, CSystemItemSends& sends);
// The two lines as entered: centred, stored in g_infoText and sent; the
// information-text edit flag is cleared. When nothing could be sent the
// user is told and the flag stays, so that a later update sends the lines.
// True when sent.
bool UpdateInfoText(const CString& first, const CString& second, CSystemItemSends& sends);
// The entered password locks or unlocks the device, which is told at once.
// When the device cannot be told the user is told instead and the lock stays
// as it was. True when sent.
bool ApplyLockToggle(const CString& text, CSystemItemSends& sends);
