// The check that the connected device is the one the program serves.
#include <algorithm>

#include "link/ExpectedIdentity.h"
#include "link/LinkMessages.h"
#include "link/LinkSession.h"
#include "link/AuxNotifyWindow.h"
#include "model/DeviceImage.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "platform/core/MessageBoxHook.h"
#include "platform/core/MessagePost.h"
#include "platform/core/TextCodec.h"

bool CLinkSession::IdentityMatches() const
{
    std::string expected = Utf8ToGbk(g_expectedIdentity);
    expected.resize(kComparedIdentityLength, '\0');
    return std::equal(expected.begin(), expected.end(), g_firmwareIdentity.begin() + kIdentityOffset,
                      [](char e, BYTE reported) { return static_cast<BYTE>(e) == reported; });
}

void CLinkSession::OnFirmwareIdentity()
{
    {
        // The worker writes the identity while it parses, under this lock.
        CSingleLock lock(&g_linkLock, TRUE);
        if (IdentityMatches()) {
            m_transfers.ReadSystemBlocks(1);
            m_transfers.ReadPreset(0);
            return;
        }
    }
    // Disconnect outright: the Connect toggle would connect a link that is already down.
    Disconnect();
    m_command.ClearQueue();
    if (const HWND aux = g_auxNotifyWindow)
        PostMessage(aux, WM_LINK_FAILED, 0, 0);
    ShowWrongDevice();
    std::fill(g_firmwareIdentity.begin() + kIdentityOffset, g_firmwareIdentity.end(), ' ');
}

void CLinkSession::ShowWrongDevice()
{
    CoreMessageBox(g_langChinese ? "   请连接R5M设备!  " : "  Please connect R5M!  ", MB_OK);
}
