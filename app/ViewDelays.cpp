// The main view's delay read-outs, the held step buttons and the choice of
// listening position. The steps change only the position table, which the
// link sends whole; the delay manager and the mode files set the outputs.

#include <algorithm>

#include "app/DelayManagerDlg.h"
#include "app/DelaySettings.h"
#include "app/DelayStep.h"
#include "app/RT6600View.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/PositionTable.h"
#include "model/SessionFlags.h"

namespace {

constexpr int kUpId = 8910;
constexpr int kDownId = 8920;
constexpr int kPositionId = 2066;
constexpr int kChannels = kOutputCount;

// Metres that sound travels in one millisecond.
constexpr double kMetresPerMs = 0.346;

// The row the selected position names; a position byte from outside that
// lies beyond the table reads the last row.
DelayMemory& SelectedRow(PositionDelays& table)
{
    return table.memories[std::clamp<int>(table.listenPosition, 0, kListenPositionCount - 1)];
}

int RowEntry(const DelayMemory& row, int channel) { return static_cast<short>(row.delays[channel]); }

// Entry channel of the row stepped from where it reads; the new value, or
// nothing when it already stands at the end the step goes to.
std::optional<int> StepEntry(DelayMemory& row, int channel, int repeatCount, DelayDirection direction)
{
    const auto stepped = SteppedDelay(ClampDelay(RowEntry(row, channel)), repeatCount, direction);
    if (stepped)
        row.delays[channel] = static_cast<WORD>(*stepped);
    return stepped;
}

double Milliseconds(int samples) { return samples * (1.0 / 48); }

}  // namespace

CString CRT6600View::FormatDelay(int samples)
{
    switch (g_delayUnit) {
    case DELAY_UNIT_MS:
        return FormatDelayMs(samples);
    case DELAY_UNIT_INCH:
        return FormatDelayInch(samples);
    case DELAY_UNIT_CM:
        return FormatDelayCm(samples);
    default:
        return CString();
    }
}

CString CRT6600View::FormatDelayMs(int samples)
{
    return CString::Formatted(g_langChinese ? "%0.3f毫秒" : "%0.3fMS", Milliseconds(samples));
}

CString CRT6600View::FormatDelayInch(int samples)
{
    return CString::Formatted(g_langChinese ? "%0.2f英寸" : "%0.2fINCH", Milliseconds(samples) * kMetresPerMs * 3.28 * 12);
}

CString CRT6600View::FormatDelayCm(int samples)
{
    return CString::Formatted(g_langChinese ? "%0.2f厘米" : "%0.2fCM", Milliseconds(samples) * kMetresPerMs * 100);
}

// A value from a device beyond the range reads as its nearest end.
void CRT6600View::ShowDelayText(int channel, int samples)
{
    DelayReadout(channel).SetText(FormatDelay(ClampDelay(samples)));
}

void CRT6600View::ShowPositionDelays()
{
    const DelayMemory row = WithPositionTable([](PositionDelays& table) { return SelectedRow(table); });
    for (int k = 0; k < kChannels; ++k)
        ShowDelayText(k, RowEntry(row, k));
}

void CRT6600View::ShowOutputDelays()
{
    for (int k = 0; k < kChannels; ++k)
        ShowDelayText(k, m_data->GetOutput(k)->GetDelay());
}

void CRT6600View::SetOutputDelay(int samples, int channel)
{
    CKTV_OutData* output = m_data->GetOutput(channel);
    if (samples == output->GetDelay())
        return;
    output->SetDelay(samples);
    ShowDelayText(channel, samples);
}

void CRT6600View::StepDelayUp(int channel) { StepDelay(channel, true); }

void CRT6600View::StepDelayDown(int channel) { StepDelay(channel, false); }

void CRT6600View::StepDelay(int channel, bool up)
{
    const StripColumn& column = Column(channel);
    const int count = (up ? column.delayUp : column.delayDown).GetRepeatCount();
    const DelayDirection direction = up ? DelayDirection::Up : DelayDirection::Down;
    const auto stepped = WithPositionTable(
        [&](PositionDelays& table) { return StepEntry(SelectedRow(table), channel, count, direction); });
    if (!stepped)
        return;
    ShowDelayText(channel, *stepped);
    g_positionDelaysPending = IsConnected() ? 1 : 0;
}

LRESULT CRT6600View::OnRepeatButton(WPARAM wParam, LPARAM)
{
    // The step reads the button's own count, not the one the message carries.
    const int id = static_cast<int>(wParam);
    if (id >= kUpId && id < kUpId + kChannels)
        StepDelayUp(id - kUpId);
    else if (id >= kDownId && id < kDownId + kChannels)
        StepDelayDown(id - kDownId);
    return 0;
}

void CRT6600View::OnPositionButton(UINT id) { SelectPosition(static_cast<int>(id) - kPositionId, TRUE); }

void CRT6600View::OnEditDelay()
{
    CDelayDlg dialog(nullptr);
    dialog.SetView(this);
    dialog.SetData(m_data);
    dialog.DoModal();
}
