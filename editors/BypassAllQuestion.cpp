/*
 * Switches the record's forced bypass first and asks afterwards, so the question names the state
 * actually reached and a decline reverses the switch.
 */
#include "editors/BypassAllQuestion.h"

#include "model/ChannelRecord.h"
#include "model/SessionFlags.h"
#include "platform/ui/MessageBoxes.h"

BypassAllOutcome RunBypassAll(CChannelRecord& record, int request, const std::function<bool(int)>& confirm)
{
    record.ForceBypassAll(request);
    // Still all bypassed without the force, so the force goes back on and no question appears.
    if (!request && record.IsAllBypassed()) {
        record.ForceBypassAll(1);
        return {false, 1};
    }
    const int state = record.IsAllBypassed();
    if (!confirm(state)) {
        // A declined bypass (state 1) forces 0 and returns {false, 0}.
        record.ForceBypassAll(!state);
        return {false, !state};
    }
    return {true, state};
}

bool AskBypassAllYesNo(int state)
{
    const char* question = g_langChinese ? (state ? "旁路所有均衡？" : "恢复所有均衡？")
                                         : (state ? "ByPass All EQ?" : "Restore All EQ?");
    return AfxMessageBox(question, MB_YESNO) == IDYES;
}

void ReportBypassAllSent(int state)
{
    if (state && g_deviceOnline)
        AfxMessageBox(g_langChinese ? "总旁路均衡成功!" : "All ByPass EQ success!", MB_OK);
}
