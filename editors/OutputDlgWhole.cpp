// The whole-output operations of the output page: bypass-all and the
// PEQ/GEQ switch. Both send every member of the link group whole, with the
// group muted, through the host's sends.

#include "editors/BypassAllQuestion.h"
#include "editors/LinkGroupSends.h"
#include "editors/LinkedOutputs.h"
#include "editors/OutputDlg.h"
#include "editors/EditorSelection.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/SessionFlags.h"
#include "platform/ui/MessageBoxes.h"

bool COutputDlg::ConfirmAllBypass(int state) const
{
    // The Chinese box offers Yes and No, the English one OK and Cancel, so each compares with its
    // own confirming button.
    if (g_langChinese)
        return AfxMessageBox(state ? "是否直通所有均衡？" : "是否恢复所有均衡？", MB_YESNO) == IDYES;
    return AfxMessageBox(state ? "Whether ByPass All EQ?" : "Whether Restore All EQ?", MB_OKCANCEL) == IDOK;
}

void COutputDlg::OnAllBypass()
{
    // The button holds the state; the check box only mirrors it.
    const auto outcome = RunBypassAll(*m_output, !m_allBypass.GetCheck(),
                                      [this](int state) { return ConfirmAllBypass(state); });
    // Must be stored before ApplyBypassToLinkGroup, which reads m_allBypassed for the other
    // members.
    m_allBypassed = outcome.state;
    if (outcome.confirmed) {
        for (int j = 0; j < kPageBands; ++j)
            Column(j).ShowAfterBypassAll(Band(j), outcome.state);
        ApplyBypassToLinkGroup();
    }
    // Runs after a refusal too, so both switches show the state that the question left in force.
    ShowAllBypassSwitches(outcome.state);
    if (outcome.confirmed)
        Redraw(-1);
}

void COutputDlg::ApplyBypassToLinkGroup()
{
    // One copy of the channel serves the muting, the walk and the comparison alike.
    const int channel = g_currentChannel;
    m_sends->WithGroupMuted(channel, [&] {
        ForEachGroupMember(channel, [&](int j, CKTV_OutData& output) {
            // The current channel's record is not forced again here, but it is still resent whole
            // with the others.
            if (j != channel)
                output.ForceBypassAll(m_allBypassed);
            m_sends->ResendWhole(j);
        });
    });
}

void COutputDlg::OnEqModeSwitch()
{
    // The button changes only after the confirmation below, so its check is still the old mode and
    // the new one is its opposite. A cancelled question leaves page and record as they were.
    const int geq = !m_eqMode.GetCheck();
    const char* question = geq ? (g_langChinese ? "是否把参量均衡模式转换为图示均衡模式?"
                                                : "Whether the PEQMode convert to GEQMode?")
                               : (g_langChinese ? "是否把图示均衡模式转换为参量均衡模式?"
                                                : "Whether the GEQMode convert to PEQMode?");
    if (AfxMessageBox(question, MB_OKCANCEL) != IDOK)
        return;
    m_geq = geq;
    m_eqMode.SetCheck(geq);
    EnableBandEdits(geq);
    m_output->SetGEQMode(geq);
    m_sends->ResetLinkedEq(g_currentChannel);
    // The controls are filled again only after the record has its new mode and the linked
    // equalisers are reset, so they show the result of both.
    LoadChannel();
    Redraw(-1);
}
