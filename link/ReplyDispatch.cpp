/*
 * Routes a data reply to the system or block resolver by its block type. An empty payload yields
 * an empty step, which must be tested before it is called.
 */
#include "link/ReplyDispatch.h"

#include "model/DeviceFrame.h"

ReplyStep ResolveDataReply(const DataReply& reply, const ReplyWindows& windows)
{
    if (reply.payload.empty())
        return {};
    if (reply.blockType == BLOCK_SYSTEM)
        return ResolveSystemReply(reply, windows);
    return ResolveBlockReply(reply, windows);
}
