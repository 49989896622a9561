// The listening positions: which of the four delay memories is selected, its
// name, and the device's report of the table.

#include "app/RT6600View.h"
#include "app/PresetWindow.h"
#include "model/DelayLimits.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/PositionTable.h"
#include "model/SessionFlags.h"
#include "model/SystemItems.h"
#include "link/LinkMessages.h"

namespace {

const char* const kPositionNamesZh[kListenPositionCount] = {"前左", "前中置", "前右", "后中置"};
// In captions a doubled ampersand draws as one; a single one would underline the next letter.
const char* const kPositionNamesEn[kListenPositionCount] = {"L&&Front", "C&&Front", "R&&Front", "C&&Rear"};

bool IsPosition(int p) { return p >= 0 && p < kListenPositionCount; }

}  // namespace

// With notify set, p is a new choice that is stored and sent; with notify 0, p is ignored and the
// stored position is only shown. If 1 is stored, SelectPosition(3, 1) moves the check from 1 to 3
// and sends, whereas SelectPosition(3, 0) shows 1 again.
void CRT6600View::SelectPosition(int p, int notify)
{
    const int old = SelectedPosition();
    if (notify && p == old)
        return;
    if (IsPosition(old))
        PositionButton(old).SetCheck(0);
    if (notify) {
        // The table is changed first because the command names only the item, not the new
        // position.
        WithPositionTable([p](PositionDelays& table) { table.listenPosition = static_cast<BYTE>(p); });
        SendCommand(SYS_POSITION_DELAYS, 0);
    } else {
        p = old;
    }
    if (!IsPosition(p))
        return;
    ShowPositionDelays();
    PositionButton(p).SetCheck(1);
    ShowPositionName(p);
}

void CRT6600View::ApplyPositionDelays(int p)
{
    if (!IsPosition(p))
        return;
    // The row is copied out by value, so the loop works on one consistent set of delays outside
    // the table access.
    const DelayMemory row = WithPositionTable([p](PositionDelays& table) { return table.memories[p]; });
    for (int k = 0; k < kOutputCount; ++k)
        m_data->GetOutput(k)->SetDelay(row.delays[k]);
    ShowOutputDelays();
}

void CRT6600View::ShowPositionName(int p)
{
    if (!IsPosition(p))
        return;
    m_positionCaption.SetText(g_langChinese ? kPositionNamesZh[p] : kPositionNamesEn[p]);
}

void CRT6600View::ShowTablePosition()
{
    const int p = WithPositionTable([](PositionDelays& table) {
        LimitListenPosition(table);
        return int{table.listenPosition};
    });
    // The table already holds the new position here, so SelectPosition would not find the
    // previously checked button to clear it.
    for (CXPButton& position : m_positions)
        position.SetCheck(0);
    SelectPosition(p, 0);
}

LRESULT CRT6600View::OnPositionDelays(WPARAM wParam, LPARAM lParam)
{
    if (g_presetWindow)
        g_presetWindow->PostMessage(WM_LINK_POSITION_DELAYS, wParam, lParam);
    ShowTablePosition();
    return 0;
}
