#include "editors/SystemItemSends.h"

#include "link/LinkSession.h"
#include "model/SessionFlags.h"
#include "model/SystemItems.h"

bool CSystemItemSends::SendCommand(int item)
{
    // The session queues only while connected, on this same thread.
    if (!m_link.IsConnected())
        return false;
    m_link.SendCommand(item, 0);
    return true;
}

bool CSystemItemSends::SendDeviceLock()
{
    return g_deviceOnline && SendCommand(SYS_DEVICE_LOCK);
}

void CSystemItemSends::ShowLinkFailure()
{
    m_link.ShowLinkFailure();
}
