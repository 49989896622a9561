#pragma once
// The bypass-all switch of the band pages: the record takes the forced bypass
// the switch asks for, the user confirms the new state, and a decline puts
// the record back. Restoring a record whose filters are each off on their own
// changes nothing and asks nothing.

#include <functional>

class CChannelRecord;

struct BypassAllOutcome {
    bool confirmed;  // the caller now shows the bands and sends the record
    int state;       // what the switch shows: the record's all-bypassed state
};

// confirm(state) asks whether to bypass (1) or restore (0) everything.
BypassAllOutcome RunBypassAll(CChannelRecord& record, int request, const std::function<bool(int)>& confirm);

// The Yes/No question of the band pages that ask it in both languages:
// "bypass everything?" (state 1) or "restore everything?" (0). True on Yes.
bool AskBypassAllYesNo(int state);

// The success box of the pages that report a bypass-all: only after a bypass
// (state 1) that went to the device, not after a restore or while offline.
void ReportBypassAllSent(int state);
