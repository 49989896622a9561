#pragma once
// The firmware identity the program serves: the device must report these
// characters first when it connects, and a firmware file must carry them. It
// is a setting, so that a new device generation needs no new program.

#include "platform/core/CString.h"

// How many characters of the identity are compared.
constexpr int kComparedIdentityLength = 8;

extern CString g_expectedIdentity;

// Reads the setting, storing the start value when there is none yet. Called
// at start-up once the program's settings key is set.
void LoadExpectedIdentity();
