#include "editors/BypassAllQuestion.h"

#include "model/ChannelRecord.h"

BypassAllOutcome RunBypassAll(CChannelRecord& record, int request, const std::function<bool(int)>& confirm)
{
    record.ForceBypassAll(request);
    if (!request && record.IsAllBypassed()) {
        record.ForceBypassAll(1);
        return {false, 1};
    }
    const int state = record.IsAllBypassed();
    if (!confirm(state)) {
        record.ForceBypassAll(!state);
        return {false, !state};
    }
    return {true, state};
}
