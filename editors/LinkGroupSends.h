#pragma once
// The whole-output sends of a link group that the output page and the main
// view's equaliser reset make at once instead of through pending marks: under
// g_linkLock the group's mute bytes go to 0 and are sent, each member's block
// follows, then the mute bytes are restored and sent again. Nothing is queued
// while the link is not connected; the records change all the same.

#include <functional>

#include "model/LinkState.h"
#include "platform/core/CCriticalSection.h"

class CLinkSession;

class CLinkGroupSends {
public:
    // isShownChannel: the main view's rule for which channel's block ends a
    // transfer that its transfer box shows.
    CLinkGroupSends(CLinkSession& link, std::function<int(int)> isShownChannel);

    // Runs body between the muting and the unmuting of the channel's group,
    // all under g_linkLock, so the worker never sends a half-changed group.
    template <class Body>
    void WithGroupMuted(int channel, Body body)
    {
        CSingleLock lock(&g_linkLock, TRUE);
        MuteGroup(channel, 1);
        body();
        MuteGroup(channel, 0);
    }

    // The output's basic item with mute 0, its whole block, its basic item
    // as it was.
    void ResendWhole(int channel);
    // Every band of every member of the channel's group back to the flat
    // third-octave layout (band off), each member's block sent with the group
    // muted. The crossovers, gain and delay stay.
    void ResetLinkedEq(int channel);

private:
    void MuteGroup(int channel, int on);
    void ResetOutputEq(int channel);

    CLinkSession& m_link;
    std::function<int(int)> m_isShownChannel;
};
