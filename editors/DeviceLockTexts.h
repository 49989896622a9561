#pragma once
// The texts of the device lock on the system settings page, in both languages.

#include "editors/DeviceLockRules.h"
#include "model/LanguageText.h"

// What the lock button shows for its decision: a message, or for Lock the
// OK/Cancel question before locking.
LanguageText LockRequestMessage(LockRequest request);

// The lock group's title and the lock button's caption for the lock state.
struct LockCaptions {
    LanguageText group;
    LanguageText button;
};
LockCaptions LockCaptionsFor(int locked);
