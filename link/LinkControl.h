#pragma once
// What the link's window-free steps need of the main view: its worker and
// the closing of each transport. The view implements it, so that its own
// handlers stay thin over these steps.

class ILinkControl {
public:
    virtual ~ILinkControl() = default;
    // pause 1: the worker stops taking exchanges; 0: it ends.
    virtual int StopIoWorker(int pause) = 0;
    virtual void CloseHid() = 0;
    virtual void DisconnectWifi() = 0;
    virtual void CloseComLink() = 0;
};

// Closes the transport of g_linkMode.
void CloseLinkByMode(ILinkControl& link);
