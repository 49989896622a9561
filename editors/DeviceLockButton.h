#pragma once
// The lock button of the system settings page and its variant of the System
// window's close prompt: the entered password is checked, the user told or
// asked, and a lock change stored and sent. The password itself is never
// shown in a box.
//
// Both clear the lock password's edit flag, and put it back when the device
// could not be told; the close variant puts it back for a refused password
// too, so that the System window stays open with the edit still to settle.

#include "platform/core/CString.h"

class CSystemItemSends;

// What the page then does with its password edit.
enum class LockEditAfter {
    RefreshTexts,   // the lock changed: new captions, the edit emptied
    EmptyAndFocus,
    Focus,          // the text stays for the user to complete
    NotSent,        // no device to tell: the text and its modified state stay
};

LockEditAfter RunLockButton(const CString& text, CSystemItemSends& sends);
// Asks before locking and shows no success message.
LockEditAfter RunLockOnClose(const CString& text, CSystemItemSends& sends);
