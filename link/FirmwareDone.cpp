/*
 * Ends an update by taking down the worker, the mode and the link, in that order, before telling
 * the user.
 */
#include "link/FirmwareDone.h"

#include "link/FirmwareFlags.h"
#include "link/FirmwareStages.h"
#include "model/SessionFlags.h"
#include "platform/core/MessageBoxHook.h"

bool FinishFirmwareUpdate(LPARAM stage, ILinkControl& link)
{
    if (stage != FW_END || !g_firmwareMode)
        return false;
    link.StopIoWorker(1);
    g_firmwareMode = 0;
    CloseLinkByMode(link);
    // The box waits for the user, so it comes last: a repeated notice arriving meanwhile finds the
    // mode already cleared and returns false.
    CoreMessageBox(g_langChinese ? "固件更新完成!" : "Update successfully!");
    return true;
}
