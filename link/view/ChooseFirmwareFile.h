#pragma once
// The choice of a firmware file, remembered in the settings.
#include "platform/core/CString.h"

class CWnd;

// Asks for an existing ".bin" file, starting at the firmware folder text.
// Chosen: g_firmwarePath becomes its path, the folder text the current
// directory's "DataFile/*.bin", both are saved, and the result is 1.
// Cancelled: 0 and nothing changes.
int ChooseFirmwareFile(CWnd* owner, CString& firmwareFolder);
