/*
 * Sends the blocks of linked outputs directly, without waiting for pending marks. ResetLinkedEq
 * wraps its loop over the group in WithGroupMuted, and ResetOutputEq resets one output's bands and
 * queues its block. The shown-channel rule decides which block also drives the transfer box.
 */
#include "editors/LinkGroupSends.h"

#include "editors/LinkedOutputs.h"
#include "link/LinkSession.h"
#include "link/LinkViewMessages.h"
#include "link/TransportState.h"
#include "model/KTV_Data.h"
#include "model/LookupTables.h"
#include "platform/core/MessagePost.h"

CLinkGroupSends::CLinkGroupSends(CLinkSession& link, std::function<int(int)> isShownChannel)
    : m_link(link), m_isShownChannel(std::move(isShownChannel))
{
}

void CLinkGroupSends::MuteGroup(int channel, int on) { m_link.GetTransfers().MuteLinkedOutputs(channel, on); }

void CLinkGroupSends::ResendWhole(int channel)
{
    m_link.GetTransfers().ResetOutputChannel(channel, m_isShownChannel(channel));
}

void CLinkGroupSends::ResetLinkedEq(int channel)
{
    WithGroupMuted(channel, [&] {
        ForEachGroupMember(channel, [&](int j, CKTV_OutData&) { ResetOutputEq(j); });
    });
}

void CLinkGroupSends::ResetOutputEq(int channel)
{
    CKTV_OutData& output = *g_outputRecords[static_cast<size_t>(channel)];
    for (int b = 0; b < kOutputBandCount; ++b)
        output.GetBand(b)->ResetBand(g_outputBandFreqs[b]);
    // The bands are already reset at this point, so an offline reset still changes the record.
    if (!m_link.IsConnected())
        return;
    auto block = output.PackBlock(0);
    const int shown = m_isShownChannel(channel);
    // The notify mark has to be set before the block is moved into the command queue; afterwards
    // the pointer no longer holds it.
    if (block && shown)
        block->SetNotifyNow(1);
    m_link.GetCommand().AddRecord(std::move(block));
    if (shown) {
        g_transferBusy = 1;
        PostMessage(m_link.GetOwner(), WM_LINK_TRANSFER_BOX, 0, 0);
    }
}
