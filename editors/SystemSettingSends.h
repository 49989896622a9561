#pragma once
// What the system settings page's controls change and send, apart from their
// window: each stores into its system global and sends that system item.

#include "platform/core/CString.h"

class CSystemItemSends;

// The selection differs from g_backlight: stored and sent. True when sent.
bool ChangeBacklight(int selection, CSystemItemSends& sends);
// The selection differs from the source byte of g_systemSettings: stored and
// sent. True when sent.
bool ChangeSource(int selection, CSystemItemSends& sends);
// The two lines as entered: centred, stored in g_infoText and sent; the
// information-text edit flag is cleared.
void UpdateInfoText(const CString& first, const CString& second, CSystemItemSends& sends);
// The entered password locks or unlocks the device, which is told at once.
void ApplyLockToggle(const CString& text, CSystemItemSends& sends);
