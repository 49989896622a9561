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
    return sends.SendCommand(item);
}

}  // namespace

bool StoreAndSend(BYTE& stored, int value, int item, CSystemItemSends& sends)
{
    const BYTE before = stored;
    stored = static_cast<BYTE>(value);
    if (sends.SendCommand(item))
        return true;
    stored = before;
    return false;
}

bool ChangeBacklight(int selection, CSystemItemSends& sends)
{
    return ChangeByte(g_backlight, selection, SYS_OPTION, sends);
}

bool ChangeSource(int selection, CSystemItemSends& sends)
{
    return ChangeByte(g_systemSettings[0], selection, SYS_INPUT_SOURCE, sends);
}

bool UpdateInfoText(const CString& first, const CString& second, CSystemItemSends& sends)
{
    if (!StoreInfoText(CenterInfoLine(first), CenterInfoLine(second)))
        return false;
    if (!sends.SendCommand(SYS_INFO_TEXT)) {
        sends.ShowLinkFailure();
        return false;
    }
    g_systemEditFlags[EDIT_INFO_TEXT] = 0;
    return true;
}

bool ApplyLockToggle(const CString& text, CSystemItemSends& sends)
{
    const LockState before = CurrentLockState();
    ToggleLock(text);
    if (sends.SendDeviceLock())
        return true;
    RestoreLockState(before);
    sends.ShowLinkFailure();
    return false;
}
