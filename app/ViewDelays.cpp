// The main view's delay read-outs, the held step buttons and the four
// listening positions. The steps change only the position table, which the
// link sends whole; the delay manager and the mode files set the outputs.

#include <algorithm>

#include "app/DelayManagerDlg.h"
#include "app/DelaySettings.h"
#include "app/DelayStep.h"
#include "app/PresetWindow.h"
#include "app/RT6600Doc.h"
#include "app/RT6600View.h"
#include "link/LinkMessages.h"
#include "model/SystemItems.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "platform/ui/DataExchange.h"

namespace {

constexpr int kReadoutId = 8960;
constexpr int kUpId = 8910;
constexpr int kDownId = 8920;
constexpr int kPositionId = 2066;
constexpr int kChannels = kOutputCount;

// Metres that sound travels in one millisecond.
constexpr double kMetresPerMs = 0.346;

// The row the selected position names; a position byte from outside that
// lies beyond the table reads the last row.
DelayMemory& PositionRow(int position)
{
    return g_positionDelays.memories[std::clamp(position, 0, kListenPositionCount - 1)];
}

int RowEntry(const DelayMemory& row, int channel) { return static_cast<short>(row.delays[channel]); }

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

void CRT6600View::DelayDataExchange(CDataExchange* pDX)
{
    for (int k = 0; k < kChannels; ++k) {
        DDX_Control(pDX, kReadoutId + k, DelayReadout(k));
        DDX_Control(pDX, kUpId + k, DelayStepButton(k, true));
        DDX_Control(pDX, kDownId + k, DelayStepButton(k, false));
    }
    for (int q = 0; q < kListenPositionCount; ++q)
        DDX_Control(pDX, kPositionId + q, PositionButton(q));
    DDX_Control(pDX, 2064, m_delayUnitButton);
    DDX_Control(pDX, 2070, m_openModeButton);
    DDX_Control(pDX, 2071, m_saveModeButton);
    DDX_Control(pDX, 2072, m_positionCaption);
    DDX_Control(pDX, 2246, m_delayManagerButton);
}

CXPButton& CRT6600View::DelayStepButton(int channel, bool up)
{
    return (up ? m_delayUpButtons : m_delayDownButtons)[static_cast<size_t>(channel)];
}

void CRT6600View::SetupDelayControls()
{
    m_positionCaption.SetTextColor(RGB(255, 0, 0));
    m_openModeButton.SetBitmaps(3362, 3361, 3360, 0, 0, 0);
    m_saveModeButton.SetBitmaps(3365, 3364, 3363, 0, 0, 0);
    for (int k = 0; k < kChannels; ++k) {
        DelayReadout(k).SetTextColor(RGB(0, 0, 0));
        const UINT up = static_cast<UINT>(9020 + k);
        const UINT down = static_cast<UINT>(9000 + k);
        DelayStepButton(k, true).SetBitmaps(up, up + 10, up + 10, 0, 0, 0);
        DelayStepButton(k, false).SetBitmaps(down, down + 10, down + 10, 0, 0, 0);
        DelayStepButton(k, true).EnableAutoRepeat(TRUE);
        DelayStepButton(k, false).EnableAutoRepeat(TRUE);
    }
    for (CXPButton& button : m_positionButtons) {
        button.SetBitmaps(9042, 9042, 9042, 9040, 9041, 9041);
        button.SetCheck(0);
    }
    const UINT unit = static_cast<UINT>(8970 + std::clamp(g_delayUnit, 0, DELAY_UNIT_COUNT - 1));
    m_delayUnitButton.SetBitmaps(unit, unit + 3, unit + 3, unit, unit + 3, unit + 3);
}

void CRT6600View::SetDelayLanguageTexts()
{
    const UINT normal = g_langChinese ? 3352 : 3350;
    m_delayManagerButton.SetBitmaps(normal, normal + 1, normal + 1, normal, normal + 1, normal + 1);
    ShowPositionName(g_listenPosition);
}

void CRT6600View::ShowDelayText(int channel, int samples) { DelayReadout(channel).SetText(FormatDelay(samples)); }

void CRT6600View::ShowPositionDelays()
{
    const DelayMemory& row = PositionRow(g_listenPosition);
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
    DelayMemory& row = PositionRow(g_listenPosition);
    const int count = DelayStepButton(channel, up).GetRepeatCount();
    const auto stepped =
        SteppedDelay(RowEntry(row, channel), count, up ? DelayDirection::Up : DelayDirection::Down);
    if (!stepped)
        return;
    row.delays[channel] = static_cast<WORD>(*stepped);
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

void CRT6600View::SelectPosition(int position, int notify)
{
    if (notify) {
        if (position == g_listenPosition || position < 0 || position >= kListenPositionCount)
            return;
        PositionButton(std::min<int>(g_listenPosition, kListenPositionCount - 1)).SetCheck(0);
        g_listenPosition = static_cast<BYTE>(position);
        SendCommand(SYS_POSITION_DELAYS, 0);
    } else {
        g_listenPosition = std::min<BYTE>(g_listenPosition, kListenPositionCount - 1);
        PositionButton(g_listenPosition).SetCheck(0);
    }
    ShowPositionDelays();
    PositionButton(g_listenPosition).SetCheck(1);
    ShowPositionName(g_listenPosition);
}

void CRT6600View::ApplyPositionDelays(int position)
{
    const DelayMemory& row = PositionRow(position);
    for (int k = 0; k < kChannels; ++k)
        m_data->GetOutput(k)->SetDelay(row.delays[k]);
    ShowOutputDelays();
}

void CRT6600View::ShowPositionName(int position)
{
    static const char* const kChinese[] = {"前左", "前中置", "前右", "后中置"};
    static const char* const kEnglish[] = {"L&&Front", "C&&Front", "R&&Front", "C&&Rear"};
    if (position < 0 || position >= kListenPositionCount)
        return;
    m_positionCaption.SetText(g_langChinese ? kChinese[position] : kEnglish[position]);
}

LRESULT CRT6600View::OnPositionDelays(WPARAM wParam, LPARAM lParam)
{
    if (g_presetWindow)
        g_presetWindow->PostMessage(WM_LINK_POSITION_DELAYS, wParam, lParam);
    g_listenPosition = std::min<BYTE>(g_listenPosition, kListenPositionCount - 1);
    for (CXPButton& button : m_positionButtons)
        button.SetCheck(0);
    SelectPosition(g_listenPosition, FALSE);
    return 0;
}

void CRT6600View::OnEditDelay()
{
    CDelayDlg dialog(nullptr);
    dialog.SetView(this);
    dialog.SetData(m_data);
    dialog.DoModal();
}
