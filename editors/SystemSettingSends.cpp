#include "editors/SystemSettingSends.h"

#include "editors/DeviceLockRules.h"
#include "editors/InfoTextLines.h"
#include "editors/SystemEditFlags.h"
#include "editors/SystemItemSends.h"
#include "model/DeviceImage.h"
#include "model/SystemItems.h"

namespace {

bool ChangeByte(BYTE& stored, int selection, int item, CSystemItemSends& sends)
{
    if (selection < 0 || selection == stored)
        return false;
    stored = static_cast<BYTE>(selection);
    sends.SendCommand(item);
    return true;
}

}  // namespace

bool ChangeBacklight(int selection, CSystemItemSends& sends)
{
    return ChangeByte(g_backlight, selection, SYS_OPTION, sends);
}

bool ChangeSource(int selection, CSystemItemSends& sends)
{
    return ChangeByte(g_systemSettings[0], selection, SYS_INPUT_SOURCE, sends);
}

void UpdateInfoText(const CString& first, const CString& second, CSystemItemSends& sends)
{
    StoreInfoText(CenterInfoLine(first), CenterInfoLine(second));
    sends.SendCommand(SYS_INFO_TEXT);
    g_systemEditFlags[EDIT_INFO_TEXT] = 0;
}

void ApplyLockToggle(const CString& text, CSystemItemSends& sends)
{
    ToggleLock(text);
    sends.SendDeviceLock();
}
