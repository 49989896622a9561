#pragma once
// The listening-position table is shared with the link's worker, which sends
// it and takes the device's reports into it under g_linkLock. The
// user-interface thread reads and changes it through this, under the same
// lock, so that neither side sees half a change. Keep the work inside short:
// copy in or out, never a window or a record.

#include <utility>

#include "model/DeviceImage.h"
#include "model/LinkState.h"
#include "platform/core/SyncObject.h"

// use(g_positionDelays) under g_linkLock; its result is returned by value.
template <class Use>
auto WithPositionTable(Use&& use)
{
    CSingleLock lock(&g_linkLock, TRUE);
    return std::forward<Use>(use)(g_positionDelays);
}

// The selected listening position, as the table holds it (it may lie beyond the table).
inline int SelectedPosition()
{
    return WithPositionTable([](PositionDelays& table) { return int{table.listenPosition}; });
}
