// The reply parser of the command object.
#include "link/KTVCommand.h"

void CKTVCommand::ResetParser()
{
    m_gathered = 0;
    m_synced = 0;
    m_syncCount = 0;
    m_frameBuffer.fill(0);
}
