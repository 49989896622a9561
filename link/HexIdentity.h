#pragma once
// The check of a HEX firmware file's identity before it is sent.

#include "model/HexReaderState.h"
#include "platform/core/CString.h"

// The identity line must have named flash address 0x08005000 and an identity
// whose first 8 characters are the expected ones; otherwise "Hex File is
// error!" and 0. Then asks the user whether to update to that version:
// 1 for Yes, 0 for No.
int CheckFirmwareIdentity(const HexReaderState& reader, const CString& expectedIdentity);
