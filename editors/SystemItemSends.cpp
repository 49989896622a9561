#include "editors/SystemItemSends.h"

#include "link/LinkSession.h"
#include "model/SessionFlags.h"
#include "model/SystemItems.h"

void CSystemItemSends::SendCommand(int item)
{
    m_link.SendCommand(item, 0);
}

void CSystemItemSends::SendDeviceLock()
{
    if (g_deviceOnline)
        m_link.SendCommand(SYS_DEVICE_LOCK, 0);
}
