#pragma once
// What the lock button of the system settings page does with the entered
// password. The device's password is written by the link's worker, so it is
// read, like the lock state it belongs to, only under g_linkLock; neither
// password is ever logged or shown.

#include <array>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

constexpr int kLockPasswordLength = 6;

enum class LockRequest {
    Unlock,         // locked, and the text is the device's or the master password
    WrongPassword,  // locked, any other text, an empty one too
    Empty,          // unlocked, no text
    TooShort,       // unlocked, fewer than six characters
    Lock,           // unlocked, six characters: ask, then lock
};

// An empty entry never unlocks, not even a device that reported a blank
// password.
LockRequest CheckLockRequest(const CString& text);
// The entered text becomes the device's password and the lock flag flips;
// g_deviceLock holds the new flag and the text, NUL padded to six bytes.
void ToggleLock(const CString& text);

// The lock as it stands, to put back when a change could not be sent.
struct LockState {
    int locked;
    CString password;
    std::array<BYTE, 7> record;
};
LockState CurrentLockState();
void RestoreLockState(const LockState& state);
