#include "model/DelayLimits.h"

namespace {

bool InRange(int v) { return v == ClampDelay(v); }

}  // namespace

bool DelaysInRange(const DelayMemory& row) { return std::ranges::all_of(row.delays, InRange); }

bool DelaysInRange(const PositionDelays& table)
{
    return std::ranges::all_of(table.memories, [](const DelayMemory& row) { return DelaysInRange(row); });
}

bool DelaysInRange(const DeviceImage& image)
{
    return std::ranges::all_of(image.outputs, [](const OutputBlock& output) { return InRange(output.basic.delay); });
}

void LimitListenPosition(PositionDelays& table)
{
    table.listenPosition = std::min<BYTE>(table.listenPosition, kListenPositionCount - 1);
}
