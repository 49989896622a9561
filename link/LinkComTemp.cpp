/*
 * Provides a COM link that does not open: ReconnectAfterUpgrade takes the 0 as failure.
 */
#include "link/LinkSession.h"
int CLinkSession::OpenComLink() { return 0; }
void CLinkSession::CloseComLink() {}
void CLinkSession::AwaitComReply() {}
