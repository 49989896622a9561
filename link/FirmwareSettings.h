#pragma once
// The last firmware file and the firmware folder, remembered in the settings
// under "Software\R5M.exe\DspMcu" as "Name" and "Path".

#include "platform/core/CString.h"

// Reads both into the texts. When the key is missing it is created with the
// texts as they are, so that the next start finds it. Returns 1.
int LoadFirmwareSettings(CString& path, CString& folder);
// Writes both, when the key exists. Returns 1.
int SaveFirmwareSettings(const CString& path, const CString& folder);
