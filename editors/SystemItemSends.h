#pragma once
// How the settings pages send one system item: the frame of the item, its
// payload taken from the system globals, queued under g_linkLock. Nothing is
// queued while the link is not connected; the globals change all the same.

class CLinkSession;

class CSystemItemSends {
public:
    explicit CSystemItemSends(CLinkSession& link) : m_link(link) {}
    void SendCommand(int item);
    // The lock flag and password of g_deviceLock, only while the device is
    // online.
    void SendDeviceLock();

private:
    CLinkSession& m_link;
};
