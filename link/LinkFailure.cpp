// Failures of the link, removal of the device, and a device that needs new firmware.
#include "link/FirmwareFlags.h"
#include "link/FirmwareStages.h"
#include "link/HidLinkState.h"
#include "link/LinkMessages.h"
#include "link/LinkSession.h"
#include "link/UsbFailureTexts.h"
#include "link/AuxNotifyWindow.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/core/MessagePost.h"

void CLinkSession::OnLinkFailed()
{
    // A failure reported after the link was already closed (a second worker,
    // a late message) has nothing left to close and no second box to show.
    if (!m_connected)
        return;
    StopIoWorker(1);
    g_firmwareMode = 0;
    CloseLinkByMode(*this);
    m_command.ClearQueue();
    ShowLinkFailure();
}

void CLinkSession::ShowUsbFailure()
{
    const bool refused = m_lastHidOpen == HidOpen::NoPermission;
    CoreMessageBox((refused ? kUsbPermissionFailure : kUsbConnectionFailure).Pick(), MB_OK);
}

void CLinkSession::ShowLinkFailure()
{
    const bool chinese = g_langChinese != 0;
    switch (g_linkMode.load()) {
    case LINK_USB:
        ShowUsbFailure();
        if (const HWND aux = g_auxNotifyWindow)
            PostMessage(aux, WM_LINK_FAILED, 0, 0);
        break;
    case LINK_WIFI:
        CoreMessageBox(chinese ? "     连接失败!    " : "Connection failure!", MB_OK);
        break;
    case LINK_COM:
        CoreMessageBox(chinese ? "连接失败  请检查COM线缆是否插好或重启计算机和设备后再尝试连接!" : "Connection failure!",
                       MB_OK);
        break;
    }
}

void CLinkSession::RegisterHidNotification()
{
    m_notification = GetHidTransport().RegisterDeviceNotification(
        [this](UINT event, const std::string& devicePath) { OnDeviceChange(event, devicePath); });
}

LRESULT CLinkSession::OnDeviceChange(UINT event, const std::string& devicePath)
{
    if (event != DBT_DEVICEREMOVECOMPLETE || !g_linkActive)
        return 1;
    if (GetHidDevicePath().CompareNoCase(devicePath.c_str()) != 0)
        return 1;
    // The device restarts into its loader there: it comes back.
    const int stage = g_fwStage;
    if (stage == FW_ENTER || stage == FW_HANDSHAKE)
        return 1;
    g_linkActive = 0;
    g_firmwareMode = 0;
    Disconnect();
    ShowLinkFailure();
    return 1;
}

void CLinkSession::OnFirmwareRequired()
{
    if (m_connected) {
        PauseAndClose();
        if (g_linkMode == LINK_WIFI)
            CloseComLink();
    }
    CoreMessageBox(g_langChinese ? "设备异常 请更新固件!!" : "Please Update the Firmware!", MB_OK);
}

void CLinkSession::AbortFirmwareUpdate()
{
    if (m_connected)
        PauseAndClose();
    g_firmwareMode = 0;
    CoreMessageBox(g_langChinese ? "更新固件失败！" : "The firmware update failed", MB_OK);
}
