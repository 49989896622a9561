#pragma once
// What the lock button of the system settings page does with the entered
// password. The device's password is written by the link's worker, so it is
// read, like the lock state it belongs to, only under g_linkLock; neither
// password is ever logged or shown.

#include "platform/core/CString.h"

constexpr int kLockPasswordLength = 6;

enum class LockRequest {
    Unlock,         // locked, and the text is the device's or the master password
    WrongPassword,  // locked, any other text
    Empty,          // unlocked, no text
    TooShort,       // unlocked, fewer than six characters
    Lock,           // unlocked, six characters: ask, then lock
};

LockRequest CheckLockRequest(const CString& text);
// The entered text becomes the device's password and the lock flag flips;
// g_deviceLock holds the new flag and the text, NUL padded to six bytes.
void ToggleLock(const CString& text);
