#include "link/view/FirmwareDisplays.h"

CGradientProgressCtrl* g_firmwareProgressBar = nullptr;
CStatic* g_firmwareStatusLine = nullptr;
