// Resending one channel whole, muted while its block travels.
#include "link/BulkTransfers.h"
#include "link/LinkSession.h"
#include "link/LinkViewMessages.h"
#include "link/AuxNotifyWindow.h"
#include "model/KTV_Data.h"
#include "model/LinkGroups.h"
#include "model/LinkState.h"
#include "platform/core/MessagePost.h"

namespace {

// The channel's on byte: an input's switch, an output's mute. A resend sets
// it without marking the basic group pending, since it sends that item itself.
int OnByte(const CInputRecord& input) { return input.GetSwitch(); }
int OnByte(const CKTV_OutData& output) { return output.GetMute(); }
void SetOnByte(CInputRecord& input, int value)
{
    input.SetSwitch(value);
    input.SetBasicDirty(0);
}
void SetOnByte(CKTV_OutData& output, int value)
{
    output.SetMute(value);
    output.SetBasicDirty(0);
}

struct ResendSteps {
    bool block = true;      // the whole block between the two basic items
    int notifyNow = 0;      // the block's first reply ends a transfer
    bool deferLast = false;  // the last basic item waits on the timer steps
};

// The basic item with the channel off, the block, the basic item as it was.
template <class Record>
void Resend(CKTVCommand& command, Record& record, const ResendSteps& steps)
{
    const int saved = OnByte(record);
    SetOnByte(record, 0);
    command.AddRecord(record.PackBasic(1));
    if (steps.block) {
        auto block = record.PackBlock(0);
        if (block)
            block->SetNotifyNow(steps.notifyNow);
        command.AddRecord(std::move(block));
    }
    SetOnByte(record, saved);
    auto basic = record.PackBasic(1);
    if (basic && steps.deferLast)
        basic->SetDeferral(1);
    command.AddRecord(std::move(basic));
}

// The record of the channel, when the link is connected.
template <class Record>
void ResendChannel(CLinkSession& session, Record* (CKTV_Data::*channel)(int) const, int ch,
                   const ResendSteps& steps)
{
    CKTV_Data* data = session.GetData();
    Record* record = data && session.IsConnected() ? (data->*channel)(ch) : nullptr;
    if (!record)
        return;
    CSingleLock lock(&g_linkLock, TRUE);
    Resend(session.GetCommand(), *record, steps);
}

}  // namespace

void CBulkTransfers::ResetMicChannel(int ch) { ResendChannel(m_session, &CKTV_Data::GetMic, ch, ResendSteps{}); }

void CBulkTransfers::ResetMusicChannel(int ch)
{
    ResendChannel(m_session, &CKTV_Data::GetMusic, ch, ResendSteps{true, 0, true});
}

void CBulkTransfers::ResetOutputChannel(int ch, int shown)
{
    ResendChannel(m_session, &CKTV_Data::GetOutput, ch, ResendSteps{true, shown, false});
    if (Connected() && shown) {
        g_transferBusy = 1;
        PostMessage(m_session.GetOwner(), WM_LINK_TRANSFER_BOX, 1, 0);
    }
}

void CBulkTransfers::ResendOutputChannel(int ch) { ResendChannel(m_session, &CKTV_Data::GetOutput, ch, ResendSteps{}); }

void CBulkTransfers::ResendOutputGain(int ch)
{
    ResendChannel(m_session, &CKTV_Data::GetOutput, ch, ResendSteps{false, 0, false});
}

void CBulkTransfers::ResetEffect(int)
{
    CKTV_Data* data = m_session.GetData();
    if (!Connected() || !data)
        return;
    CSingleLock lock(&g_linkLock, TRUE);
    m_session.GetCommand().AddRecord(data->GetEffect()->PackBlock(0));
}

void CBulkTransfers::MuteLinkedOutputs(int ch, int on)
{
    CKTV_Data* data = m_session.GetData();
    if (!Connected() || !data || ch < 0 || ch >= kOutputCount)
        return;
    CSingleLock lock(&g_linkLock, TRUE);
    const int group = g_linkGroup[ch];
    for (int o = 0; o < kOutputCount; ++o) {
        CKTV_OutData* output = data->GetOutput(o);
        if (!output || g_linkGroup[o] != group)
            continue;
        if (on)
            m_savedMute[o] = static_cast<BYTE>(OnByte(*output));
        SetOnByte(*output, on ? 0 : m_savedMute[o]);
        m_session.GetCommand().AddRecord(output->PackBasic(1));
    }
}
