// Reading the device's settings and presets.
#include "link/BulkTransfers.h"
#include "link/LinkSession.h"
#include "link/LinkViewMessages.h"
#include "link/AuxNotifyWindow.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/FrameBuilders.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "model/SystemItems.h"
#include "platform/core/MessagePost.h"

bool CBulkTransfers::Connected() const { return m_session.IsConnected() != 0; }

// Gives the record the current position, then moves the counter on unless the record ends the
// batch. The counter therefore stops at the last record's position, which callers pass to
// StartTransfer as the range. A null record is skipped and uses up no position.
void CBulkTransfers::QueueWithProgress(std::unique_ptr<CSendData> record, Ending ending)
{
    if (!record)
        return;
    record->SetProgressPos(m_counter);
    record->SetBatchMember(1);
    record->SetDoneNotify(ending == Ending::Done ? 1 : 0);
    record->SetBatchEndNotify(ending == Ending::BatchEnd ? 1 : 0);
    m_session.GetCommand().AddRecord(std::move(record));
    if (ending == Ending::None)
        ++m_counter;
}

// Called after the batch is queued, since only then does the counter hold the range. The range is
// posted ahead of the box, so the bars are set before the box is asked for.
void CBulkTransfers::StartTransfer(int range, bool blockView)
{
    PostMessage(m_session.GetOwner(), WM_LINK_TRANSFER_RANGE, static_cast<WPARAM>(range), 0);
    g_transferBusy = 1;
    PostMessage(m_session.GetOwner(), WM_LINK_TRANSFER_BOX, blockView ? 0 : 1, 0);
}

void CBulkTransfers::ReadSystemBlocks(int full)
{
    if (!Connected())
        return;
    CSingleLock lock(&g_linkLock, TRUE);
    if (!full) {
        // The identity read is queued plainly, without a position or batch marks, and leaves the
        // counter alone.
        m_session.GetCommand().AddRecord(BuildSystemReadFrame(g_identityReadItem, 0, g_deviceId));
        return;
    }
    // From a counter of 0 the mode is at position 0, the names at 1 to 10 and the list from 11. No
    // record here is marked as the last; the live read that follows ends the batch.
    QueueWithProgress(BuildSystemReadFrame(SYS_DEVICE_MODE, 0, g_deviceId));
    for (int p = 1; p <= kBulkPresetCount; ++p)
        QueueWithProgress(BuildSystemReadFrame(SYS_PRESET_NAME, static_cast<BYTE>(p), g_deviceId));
    for (const BYTE item : g_systemReadItems)
        QueueWithProgress(BuildSystemReadFrame(item, 0, g_deviceId));
}

void CBulkTransfers::QueuePresetReads(int p, int live, Ending ending)
{
    const auto preset = static_cast<BYTE>(p);
    QueueWithProgress(BuildBlockReadFrame(preset, BLOCK_MUSIC, kMusicChannel, live));
    for (int ch = 0; ch < kOutputCount; ++ch)
        QueueWithProgress(BuildBlockReadFrame(preset, BLOCK_OUTPUT, static_cast<BYTE>(ch), live),
                          ch == kOutputCount - 1 ? ending : Ending::None);
}

void CBulkTransfers::ReadPreset(int p)
{
    if (!Connected()) {
        m_session.ShowLinkFailure();
        return;
    }
    g_deviceOnline = 0;
    // Held until StartTransfer has posted, so that others who take the lock find the batch whole.
    CSingleLock lock(&g_linkLock, TRUE);
    // The live read follows the system reads of a connection and numbers on from them.
    if (p != 0)
        m_counter = 0;
    // For a stored preset the music block is at position 0 and the outputs at 1 to 6, so the range
    // is 6.
    QueuePresetReads(p, 1, Ending::Done);
    StartTransfer(m_counter, p == 0);
}

int CBulkTransfers::ReadAllPresets()
{
    if (!Connected()) {
        m_session.ShowLinkFailure();
        return 0;
    }
    CSingleLock lock(&g_linkLock, TRUE);
    m_counter = 0;
    // Ten presets of seven blocks take positions 0 to 69. Only the last output of preset 10
    // carries the done notice; an earlier one would end the transfer too soon.
    for (int p = 1; p <= kBulkPresetCount; ++p)
        QueuePresetReads(p, 0, p == kBulkPresetCount ? Ending::Done : Ending::None);
    StartTransfer(m_counter, false);
    return 1;
}
