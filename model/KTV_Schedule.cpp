// The change scheduler: runs on the link's worker when the send queue is
// empty and returns the one frame to send next.

#include "model/KTV_Data.h"

#include "model/FrameBuilders.h"
#include "model/SessionFlags.h"
#include "model/SystemItems.h"

// The microphone, the effect and the music input's name and limiter reach the
// device only with their whole blocks.
std::unique_ptr<CSendData> CKTV_Data::NextPendingFrame()
{
    const CModelLock lock;
    if (g_positionDelaysPending.exchange(0)) return BuildSystemFrame(SYS_POSITION_DELAYS, 0);
    for (int i = 0; i < m_music.GetSize(); ++i)
        if (std::unique_ptr<CSendData> frame = GetMusic(i)->TakePendingFrame()) return frame;
    for (int c = 0; c < m_outputs.GetSize(); ++c)
        if (std::unique_ptr<CSendData> frame = GetOutput(c)->TakePendingFrame()) return frame;
    return BuildItemFrame(BLOCK_POLL, 0, 0);
}
