// The COM link's open and close as the session sees them.
#include "link/ComLink.h"
#include "link/LinkSession.h"

int CLinkSession::OpenComLink() { return ::OpenComLink(m_serialPort, m_comLinkActive); }

void CLinkSession::CloseComLink()
{
    ::CloseComLink(m_serialPort, m_comLinkActive);
    LinkClosed();
}
