// The channel links: the pair and whole-car toggles, the link-group combos,
// and the copy of the reference output onto the outputs that join it. Each
// link runs under g_linkLock from the group change to its last queued
// record, so the worker never sends a half-linked state.

#include "app/ChannelLinkDlgs.h"
#include "app/RT6600View.h"
#include "app/ViewFields.h"
#include "editors/EditorSelection.h"
#include "link/TransportState.h"
#include "link/view/DisplayDlg.h"
#include "model/KTV_Data.h"
#include "model/LinkGroups.h"
#include "model/LinkState.h"
#include "platform/ui/ComboBoxMessages.h"

namespace {

bool IsChannel(int k) { return k >= 0 && k < kOutputCount; }

// The CH5/CH6 pair is linked without muting around its transfer.
bool MutesWhileLinking(int pair) { return pair < 2; }

constexpr int kFirstLinkGroupCombo = 8600;

}  // namespace

void CRT6600View::OnLinkFront() { LinkPair(0); }
void CRT6600View::OnLinkRear() { LinkPair(1); }
void CRT6600View::OnLinkSub() { LinkPair(2); }

// Pair p is outputs 2p and 2p + 1, asked about with pair mode p.
void CRT6600View::LinkPair(int pair)
{
    if (m_wholeCarLink.GetCheck())
        return;
    if (PairLink(pair).GetCheck()) {
        UnlinkPair(pair);
        return;
    }
    CCH_Link_Dlg dialog(pair);
    if (dialog.DoModal() != IDOK)
        return;
    PairLink(pair).SetCheck(1);
    const int a = 2 * pair;
    const int b = a + 1;
    const int reference = dialog.GetReference() == 0 ? a : b;
    const int member = reference == a ? b : a;
    const auto copy = [&] {
        CopyOutputChannel(reference, member);
        RefreshCopiedOutput(member);
        m_graph.Redraw(-1);
        if (g_currentChannel == a || g_currentChannel == b) {
            Column(a).select.SetCheck(1);
            Column(b).select.SetCheck(1);
        }
    };
    CSingleLock lock(&g_linkLock, TRUE);
    g_linkGroup[static_cast<size_t>(member)] = reference;
    if (MutesWhileLinking(pair))
        m_groupSends->WithGroupMuted(reference, copy);
    else
        copy();
}

// Both outputs keep the values they have; nothing is sent.
void CRT6600View::UnlinkPair(int pair)
{
    PairLink(pair).SetCheck(0);
    for (int k : {2 * pair, 2 * pair + 1}) {
        g_linkGroup[static_cast<size_t>(k)] = k;
        if (k != g_currentChannel)
            Column(k).select.SetCheck(0);
    }
}

void CRT6600View::OnLinkAll()
{
    if (m_wholeCarLink.GetCheck()) {
        ClearChannelLinks();
        return;
    }
    CAll_Link_Dlg dialog;
    if (dialog.DoModal() != IDOK || !IsChannel(dialog.GetReference()))
        return;
    const int reference = dialog.GetReference();
    m_wholeCarLink.SetCheck(1);
    for (CXPButton& pair : m_pairLinks)
        pair.SetCheck(1);
    {
        CSingleLock lock(&g_linkLock, TRUE);
        for (auto& group : g_linkGroup)
            group = reference;
        // The reference is copied onto itself too: its block is sent with the others.
        m_groupSends->WithGroupMuted(reference, [&] {
            for (int k = 0; k < kOutputCount; ++k) {
                CopyOutputChannel(reference, k);
                RefreshCopiedOutput(k);
            }
        });
    }
    m_graph.Redraw(-1);
    for (int k = 0; k < kOutputCount; ++k)
        if (k != g_currentChannel)
            Column(k).select.SetCheck(1);
}

void CRT6600View::OnLinkGroupSelect(UINT id)
{
    CWnd* combo = GetDlgItem(static_cast<int>(id));
    if (!combo)
        return;
    const int group = static_cast<int>(combo->SendMessage(CB_GETCURSEL, 0, 0));
    CSingleLock lock(&g_linkLock, TRUE);
    JoinLinkGroup(group, static_cast<int>(id) - kFirstLinkGroupCombo);
}

// The members of a group share their values, so the last one copied is as good as any.
void CRT6600View::JoinLinkGroup(int group, int channel)
{
    if (!IsChannel(channel) || !IsChannel(group) || g_linkGroup[static_cast<size_t>(channel)] == group)
        return;
    g_linkGroup[static_cast<size_t>(channel)] = group;
    for (int k = 0; k < kOutputCount; ++k) {
        if (k == channel || g_linkGroup[static_cast<size_t>(k)] != group)
            continue;
        CopyOutputChannel(k, channel);
        RefreshCopiedOutput(channel);
        m_graph.Redraw(-1);
    }
}

void CRT6600View::RefreshCopiedOutput(int channel)
{
    if (channel == g_currentChannel) {
        RefreshCrossover();
        ReloadOutputPage();
    }
    RefreshStripColumn(channel);
}

void CRT6600View::RefreshStripColumn(int channel)
{
    const CKTV_OutData* output = m_data->GetOutput(channel);
    StripColumn& c = Column(channel);
    c.polarity.SetCheck(output->GetPolarity());
    ShowGain(c.gainSpin, c.fader, output->GetGain());
}

void CRT6600View::CopyOutputChannel(int from, int to)
{
    if (!IsChannel(from) || !IsChannel(to))
        return;
    CKTV_OutData* target = m_data->GetOutput(to);
    target->CopyFrom(*m_data->GetOutput(from));
    if (!IsConnected())
        return;
    CSingleLock lock(&g_linkLock, TRUE);
    auto block = target->PackBlock(0);
    const int shown = IsShownChannel(to);
    if (block && shown)
        block->SetNotifyNow(1);
    m_link->GetCommand().AddRecord(std::move(block));
    if (shown) {
        g_transferBusy = 1;
        m_transferBox->ShowTransfer(1);
    }
}
