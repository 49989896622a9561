// The main view's handlers of what the link posts: each hands the message
// to the link session or changes the view's own link displays.

#include "app/RT6600View.h"
#include "link/FirmwareDone.h"
#include "link/LinkMessages.h"
#include "link/LinkViewMessages.h"
#include "link/view/DisplayDlg.h"
#include "link/view/FirmwareDisplays.h"
#include "link/view/LinkWindows.h"
#include "model/DeviceImage.h"

LRESULT CRT6600View::OnFirmwareIdentity(WPARAM, LPARAM)
{
    m_link->OnFirmwareIdentity();
    return 0;
}

LRESULT CRT6600View::OnLinkFailed(WPARAM, LPARAM)
{
    m_link->OnLinkFailed();
    return 0;
}

LRESULT CRT6600View::OnFirmwareRequired(WPARAM, LPARAM)
{
    m_link->OnFirmwareRequired();
    return 0;
}

LRESULT CRT6600View::OnWifiTimeout(WPARAM, LPARAM)
{
    m_link->OnWifiTimeout();
    return 0;
}

LRESULT CRT6600View::OnReopenHid(WPARAM, LPARAM)
{
    m_link->OnReopenHid();
    return 0;
}

LRESULT CRT6600View::OnPresetReceived(WPARAM wParam, LPARAM)
{
    m_link->GetTransfers().OnPresetReceived(static_cast<int>(wParam));
    RefreshStrip();
    ShowDeviceName();
    return 0;
}

LRESULT CRT6600View::OnAllPresetsReceived(WPARAM, LPARAM)
{
    // The presets just read go into the file chosen before the read.
    SaveAllPresetsFile();
    m_link->GetTransfers().OnAllPresetsReceived();
    return 0;
}

LRESULT CRT6600View::OnEffectReceived(WPARAM, LPARAM)
{
    m_link->GetTransfers().OnEffectReceived();
    return 0;
}

LRESULT CRT6600View::OnTransferDone(WPARAM, LPARAM)
{
    m_link->GetTransfers().OnTransferDone();
    return 0;
}

LRESULT CRT6600View::OnFirmwareDone(WPARAM, LPARAM lParam)
{
    FinishFirmwareUpdate(lParam, *m_link);
    return 0;
}

LRESULT CRT6600View::OnConnectState(WPARAM wParam, LPARAM)
{
    SetConnectButton(static_cast<int>(wParam));
    return 0;
}

LRESULT CRT6600View::OnLinkClosed(WPARAM, LPARAM)
{
    KillTimer(1);
    m_progress.SetPos(0);
    // The firmware dialog's status line keeps its last text: an update
    // closes the link when it ends, and the user reads how it ended there.
    SetDlgItemText(1002, "");
    for (CSLamp& lamp : m_lamps)
        lamp.SetLevel(0);
    if (m_transferBox)
        m_transferBox->HideTransfer();
    return 0;
}

LRESULT CRT6600View::OnTransferRange(WPARAM wParam, LPARAM)
{
    m_progress.SetRange(0, static_cast<int>(wParam));
    m_progress.SetPos(0);
    return 0;
}

LRESULT CRT6600View::OnTransferProgress(WPARAM wParam, LPARAM)
{
    m_progress.SetPos(static_cast<int>(wParam));
    return 0;
}

LRESULT CRT6600View::OnTransferBox(WPARAM wParam, LPARAM)
{
    if (m_transferBox)
        m_transferBox->ShowTransfer(static_cast<int>(wParam));
    return 0;
}

LRESULT CRT6600View::OnStatusText(WPARAM wParam, LPARAM)
{
    ShowFirmwareStatus(LinkStatusTextOf(static_cast<int>(wParam)));
    return 0;
}

BOOL CRT6600View::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The steps of the firmware dialog's bar, ahead of the view's message map.
    if (message == WM_LINK_FIRMWARE_PROGRESS) {
        ShowFirmwareProgress(static_cast<int>(lParam));
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CFormView::OnWndMsg(message, wParam, lParam, pResult);
}

LRESULT CRT6600View::OnLevelLamps(WPARAM, LPARAM)
{
    for (int k = 0; k < 6; ++k)
        m_lamps[static_cast<size_t>(k)].SetLevel(g_levelReadings[static_cast<size_t>(4 + k)]);
    return 0;
}
