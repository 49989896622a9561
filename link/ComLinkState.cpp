/*
 * Binds the reply flag to byte 0 of g_linkFlags, so clearing that array clears it too, and creates
 * the reply event unsignalled.
 */
#include "link/ComLinkState.h"

#include "model/LinkState.h"

std::atomic<BYTE>& g_serialReplyAwaited = g_linkFlags[0];
CEvent g_comReplyReady{FALSE, TRUE};
