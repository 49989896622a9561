#pragma once
// The master password of the device lock: accepted besides the password the
// device reports. It is a setting (never shown or logged), so that it can be
// changed without a new program.

#include "platform/core/CString.h"

extern CString g_defaultPassword;

// Reads the setting, storing the start value when there is none yet. Called at
// start-up once the program's settings key is set.
void LoadDefaultPassword();
