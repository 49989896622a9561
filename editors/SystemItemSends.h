#pragma once
// How the settings pages send one system item: the frame of the item, its
// payload taken from the system globals, queued under g_linkLock. Nothing is
// queued while the link is not connected; each send says whether it queued,
// so that a page can tell the user and keep what is still to be sent.

class CLinkSession;

class CSystemItemSends {
public:
    explicit CSystemItemSends(CLinkSession& link) : m_link(link) {}
    // True when the item was queued.
    bool SendCommand(int item);
    // The lock flag and password of g_deviceLock, only while the device is
    // online. True when queued.
    bool SendDeviceLock();
    // The link's own failure message, for a send that queued nothing.
    void ShowLinkFailure();

private:
    CLinkSession& m_link;
};
