// The equaliser reset of the current output's link group, the two input
// buttons that form one source switch, and the per-output mix switches.

#include "app/RT6600View.h"
#include "editors/EditorSelection.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/SessionFlags.h"
#include "model/SystemItems.h"
#include "platform/ui/MessageBoxes.h"

void CRT6600View::OnResetEq()
{
    const char* question = g_langChinese ? "是否重置所有均衡?" : "Whether the reset all EQ?";
    if (AfxMessageBox(question, MB_OKCANCEL) != IDOK)
        return;
    m_groupSends->ResetLinkedEq(g_currentChannel);
    m_outputPage.LoadChannel();
    m_graph.Redraw(-1);
}

void CRT6600View::SelectInputSource(int source)
{
    m_input1.SetCheck(source);
    m_input2.SetCheck(!source);
    g_systemSettings[0] = static_cast<BYTE>(source);
    SendCommand(SYS_INPUT_SOURCE, 0);
}

void CRT6600View::OnInput1() { SelectInputSource(m_input1.GetCheck() ? 0 : 1); }

void CRT6600View::OnInput2() { SelectInputSource(m_input2.GetCheck() ? 1 : 0); }

// A selected switch means the mix is on: its click switches the mix off.
void CRT6600View::ToggleMixSwitch(CXPButton& button, int channel, void (CKTV_OutData::*setOff)(int))
{
    const int selected = button.GetCheck() ? 1 : 0;
    (m_data->GetOutput(channel)->*setOff)(selected);
    button.SetCheck(!selected);
}

void CRT6600View::ToggleMicMix(int channel)
{
    ToggleMixSwitch(Column(channel).micMix, channel, &CKTV_OutData::SetMicMixOff);
}

void CRT6600View::ToggleMusicMix(int channel)
{
    ToggleMixSwitch(Column(channel).musicMix, channel, &CKTV_OutData::SetMusicMixOff);
}

void CRT6600View::OnMicMixCommand(UINT id) { ToggleMicMix(static_cast<int>(id) - 8860); }

void CRT6600View::OnMusicMixCommand(UINT id) { ToggleMusicMix(static_cast<int>(id) - 8870); }
