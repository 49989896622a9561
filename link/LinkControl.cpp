/*
 * Closes the open transport by handing the current link mode to one call of the interface; any
 * other mode closes nothing.
 */
#include "link/LinkControl.h"

#include "model/LinkState.h"

void CloseLinkByMode(ILinkControl& link)
{
    switch (g_linkMode.load()) {
    case LINK_USB:
        link.CloseHid();
        break;
    case LINK_WIFI:
        link.DisconnectWifi();
        break;
    case LINK_COM:
        link.CloseComLink();
        break;
    }
}
