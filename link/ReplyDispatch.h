#pragma once
// Where a data reply lands. Each reply is first looked at as a whole: when it
// fits what it addresses, the result is the step that writes it into the
// images or the system records and posts its message; otherwise there is no
// step and nothing is written.

#include <functional>
#include <span>

#include "platform/core/WinTypes.h"

struct DataReply {
    BYTE preset = 0;
    BYTE blockType = 0;
    BYTE channel = 0;  // input index, output channel or system item
    BYTE item = 0;
    std::span<const BYTE> payload;
};

// The windows the link's messages go to.
struct ReplyWindows {
    HWND owner = nullptr;       // the main view
    HWND scanWindow = nullptr;  // told when a device scan is complete; usually none
};

using ReplyStep = std::function<void()>;

// Empty when the reply does not fit its destination, or addresses none (an
// empty payload addresses nothing).
ReplyStep ResolveDataReply(const DataReply& reply, const ReplyWindows& windows);

// The parts: block replies and system item replies.
ReplyStep ResolveBlockReply(const DataReply& reply, const ReplyWindows& windows);
ReplyStep ResolveSystemReply(const DataReply& reply, const ReplyWindows& windows);
