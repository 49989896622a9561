#pragma once
// The lock button of the system settings page and its variant of the System
// window's close prompt: the entered password is checked, the user told or
// asked, and a lock change stored and sent. The password itself is never
// shown in a box.

#include "platform/core/CString.h"

class CSystemItemSends;

// What the page then does with its password edit.
enum class LockEditAfter {
    RefreshTexts,   // the lock changed: new captions, the edit emptied
    EmptyAndFocus,
    Focus,          // the text stays for the user to complete
};

LockEditAfter RunLockButton(const CString& text, CSystemItemSends& sends);
// Asks before locking and shows no success message.
LockEditAfter RunLockOnClose(const CString& text, CSystemItemSends& sends);
