// The main view's link part: the start of the link, the Connect button and
// the transfers, each a thin call into the link session.

#include "app/RT6600View.h"
#include "link/ExpectedIdentity.h"
#include "link/view/DisplayDlg.h"
#include "link/view/LinkWindows.h"
#include "link/view/LockDataDlg.h"
#include "link/view/UsbFailureBox.h"
#include "model/DeviceImage.h"
#include "model/NameFields.h"
#include "model/SessionFlags.h"
#include "platform/ui/SocketReadWatcher.h"
#include "res/LinkTemplates.h"

void CRT6600View::StartLink()
{
    LoadExpectedIdentity();
    m_link->SetOwner(GetSafeHwnd());
    m_link->SetData(m_data);
    m_link->SetBetweenTries([] { ProcessPendingEvents(); });
    RegisterHidNotification();
    StartIoWorker();
    CreateLinkWindows();
}

void CRT6600View::StartIoWorker()
{
    m_link->SetFirmwareSource([this](CKTVCommand& command) { m_firmware.StartFirmwareUpdate(command); });
    m_link->StartIoWorker();
}

void CRT6600View::CreateLinkWindows()
{
    m_monitor = std::make_unique<CLockDataDlg>(this);
    m_monitor->Create(IDD_MONITOR, this);
    g_monitorDlg = m_monitor.get();
    m_msgBox.CreateHost(this);
    m_usbFailureBox = std::make_unique<UsbFailureBox>(m_msgBox);
}

void CRT6600View::OnConnect() { m_link->OnConnect(); }

void CRT6600View::ReadPreset(int p) { m_link->GetTransfers().ReadPreset(p); }

int CRT6600View::ReadAllPresets()
{
    // The file is chosen before anything is read, so a cancelled choice queues nothing.
    if (!IsConnected()) {
        ShowLinkFailure();
        return 0;
    }
    if (!OnChooseAllPresetsFile())
        return 0;
    return m_link->GetTransfers().ReadAllPresets();
}

void CRT6600View::SendProgram(int p, int fromFile) { m_link->GetTransfers().SendProgram(p, fromFile); }

void CRT6600View::SetConnectButton(int connected)
{
    const bool chinese = g_langChinese != 0;
    if (connected)
        m_connectBitmaps = chinese ? std::array<UINT, 2>{8741, 8750} : std::array<UINT, 2>{8743, 8752};
    else
        m_connectBitmaps = chinese ? std::array<UINT, 2>{8751, 8740} : std::array<UINT, 2>{8753, 8742};
    m_connect.SetBitmaps(m_connectBitmaps[0], m_connectBitmaps[1], m_connectBitmaps[1], 0, 0, 0);
}

void CRT6600View::ShowDeviceName()
{
    SetDlgItemText(1002, FieldToString(g_liveImage.presetName, sizeof(g_liveImage.presetName)));
}
