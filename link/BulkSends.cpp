// Sending all presets, one program and an effect group.
#include "link/BulkTransfers.h"
#include "link/LinkSession.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/FrameBuilders.h"
#include "model/KTV_Data.h"
#include "model/LinkState.h"
#include "model/SystemItems.h"

void CBulkTransfers::MuteLiveOutputs()
{
    for (int ch = 0; ch < kOutputCount; ++ch) {
        // One saved byte per output: muting again before the restore would save the 0 and lose the
        // real value. MuteLinkedOutputs keeps its values in the same array.
        m_savedMute[ch] = g_liveImage.outputs[ch].basic.mute;
        g_liveImage.outputs[ch].basic.mute = 0;
        QueueWithProgress(BuildItemFrame(BLOCK_OUTPUT, ch, OUT_ITEM_BASIC));
    }
}

void CBulkTransfers::RestoreLiveOutputs(Ending ending)
{
    for (int ch = 0; ch < kOutputCount; ++ch) {
        // The byte is put back before its item is built, so the item carries the old value again.
        g_liveImage.outputs[ch].basic.mute = m_savedMute[ch];
        QueueWithProgress(BuildItemFrame(BLOCK_OUTPUT, ch, OUT_ITEM_BASIC),
                          ch == kOutputCount - 1 ? ending : Ending::None);
    }
}

// Queues seven records in a fixed order. Only the last output takes the ending, so a caller with
// more to queue passes None.
void CBulkTransfers::QueueBlocks(int preset, int fromLive, Ending ending)
{
    QueueWithProgress(BuildBlockFrame(preset, BLOCK_MUSIC, kMusicChannel, fromLive, 0));
    for (int ch = 0; ch < kOutputCount; ++ch)
        QueueWithProgress(BuildBlockFrame(preset, BLOCK_OUTPUT, ch, fromLive, 0),
                          ch == kOutputCount - 1 ? ending : Ending::None);
}

void CBulkTransfers::SendAllPresets()
{
    if (!Connected())
        return;
    CSingleLock lock(&g_linkLock, TRUE);
    m_counter = 0;
    // The outputs are off while the live blocks travel, and come back before the stored presets
    // are sent. Muting takes positions 0 to 5, the live blocks 6 to 12, the restore 13 to 18, and
    // ten presets of eight records 19 to 98, so the range is 98.
    MuteLiveOutputs();
    QueueBlocks(0, 1, Ending::None);
    RestoreLiveOutputs(Ending::None);
    for (int p = 1; p <= kBulkPresetCount; ++p) {
        QueueWithProgress(BuildSystemFrame(SYS_PRESET_NAME, p));
        QueueBlocks(p, 0, p == kBulkPresetCount ? Ending::BatchEnd : Ending::None);
    }
    StartTransfer(m_counter, false);
}

void CBulkTransfers::SendProgram(int p, int fromFile)
{
    if (!Connected()) {
        m_session.ShowLinkFailure();
        return;
    }
    m_counter = 0;
    CSingleLock lock(&g_linkLock, TRUE);
    if (fromFile && m_session.GetData())
        m_session.GetData()->PackAll();
    // Output 0's name carries the tag, so it is set before the output blocks are built. Program 0
    // leaves the name as it is.
    if (p != 0)
        SetProgramTag(p);
    if (!fromFile)
        MuteLiveOutputs();
    QueueWithProgress(BuildSystemFrame(SYS_PRESET_NAME, p));
    // The batch-end notice belongs to whichever record is last. From a file that is output block
    // 5, at position 7. Otherwise the restore follows, and its last item at position 19 has it.
    QueueBlocks(p, 1, fromFile ? Ending::BatchEnd : Ending::None);
    if (!fromFile)
        RestoreLiveOutputs(Ending::BatchEnd);
    StartTransfer(m_counter, false);
}

void CBulkTransfers::SaveToDevicePreset(int p, int pack)
{
    if (!Connected())
        return;
    // Under the lock, so that the worker's next exchange cannot slip a change
    // between the name and the block.
    CSingleLock lock(&g_linkLock, TRUE);
    // Packed before the frames are built, because the block is taken from the live image.
    if (pack && m_session.GetData())
        m_session.GetData()->GetEffect()->PackAll();
    // Numbered from 0, so that the block's reply is at a position above 0 and
    // reports the end of the batch.
    m_counter = 0;
    QueueWithProgress(BuildSystemFrame(SYS_EFFECT_NAME, p));
    QueueWithProgress(BuildBlockFrame(p, BLOCK_EFFECT, 0, 1, 0), Ending::BatchEnd);
    // The name went at position 0 and the block at 1, so the range is 1.
    StartTransfer(m_counter, false);
}
