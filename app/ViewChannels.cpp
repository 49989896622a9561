// Which output the strip, the graph and the crossover show, the strip's
// refresh from the records.

#include "app/RT6600View.h"
#include "controls/GraphViewFlags.h"
#include "editors/EditorSelection.h"
#include "model/KTV_Data.h"
#include "model/LinkState.h"

namespace {

bool IsChannel(int k) { return k >= 0 && k < kOutputCount; }

}  // namespace

void CRT6600View::SelectOutputForMode(int k)
{
    if (g_deviceMode == 1 || g_deviceMode == 2)
        SelectOutputChannel(k);
}

// Moves the selection from the old output to k. The old column is switched off before the new one
// is switched on, so choosing the current output again leaves it lit. Pairs are 0/1, 2/3 and 4/5:
// for output 3 the link is 3 / 2 = 1 and the partner 3 ^ 1 = 2.
void CRT6600View::SelectOutputChannel(int k)
{
    if (!IsChannel(k))
        return;
    const int c = m_currentOutput;
    const bool wholeCar = m_wholeCarLink.GetCheck() != 0;
    Column(c).speaker.SetCheck(0);
    // The old curve falls back to its own flag, while the new current one is shown whatever its
    // flag says.
    Column(c).line.SetCheck(g_lineFlags[c]);
    if (!wholeCar) {
        const bool pairLinked = PairLink(c / 2).GetCheck() != 0;
        Column(c).select.SetCheck(0);
        if (pairLinked)
            Column(c ^ 1).select.SetCheck(0);
    }
    m_currentOutput = k;
    Column(k).speaker.SetCheck(1);
    Column(k).line.SetCheck(1);
    if (!wholeCar)
        Column(k).select.SetCheck(1);
    if (PairLink(k / 2).GetCheck())
        Column(k ^ 1).select.SetCheck(1);
    // Both globals must be set before the refreshes below, since RefreshCrossover takes its output
    // from g_currentChannel.
    g_currentPage = kOutputPage;
    g_currentChannel = k;
    m_graph.SelectOutput(k);
    m_graph.SetMode(GRAPH_MODE_OUTPUT);
    ReloadOutputPage();
    if (m_subwooferPage.GetSafeHwnd()) {
        m_subwooferPage.ShowWindow(SW_HIDE);
        m_compactPage.ShowWindow(SW_HIDE);
    }
    m_outputPage.ShowPage(SW_SHOW);
    RefreshCrossover();
}

void CRT6600View::RefreshStrip()
{
    BindDocumentData();
    RefreshMasterVolume();
    for (int k = 0; k < kOutputCount; ++k) {
        const CKTV_OutData* output = m_data->GetOutput(k);
        StripColumn& c = Column(k);
        c.mute.SetCheck(output->GetMute());
        c.line.SetCheck(g_lineFlags[k]);
        RefreshStripColumn(k);
        // The records store "mix off" and the buttons show "mix on", hence the inversion.
        c.micMix.SetCheck(output->GetMicMixOff() ? 0 : 1);
        c.musicMix.SetCheck(output->GetMusicMixOff() ? 0 : 1);
    }
    if (g_currentPage == kOutputPage) {
        ReloadOutputPage();
        // The loop gave each line button its stored flag, so the current output's button has to be
        // lit again.
        Column(g_currentChannel).line.SetCheck(1);
    }
    ClearChannelLinks();
    RefreshCrossover();
    m_graph.Redraw(-1);
}

void CRT6600View::ReloadOutputPage()
{
    m_outputPage.SetReferences(m_groupSends.get(), m_data, &m_graph);
    m_outputPage.LoadChannel();
}

// Drops the links in the records and the buttons together. The current output's select button is
// left as it is.
void CRT6600View::ClearChannelLinks()
{
    m_data->InitOutputLinks();
    for (int i = 0; i < kOutputCount; ++i)
        if (i != g_currentChannel)
            Column(i).select.SetCheck(0);
    for (CXPButton& pair : m_pairLinks)
        pair.SetCheck(0);
    m_wholeCarLink.SetCheck(0);
}

int CRT6600View::IsShownChannel(int ch) const
{
    // With the whole car linked, channel 5 counts as shown even if its pair link is off. Otherwise
    // channel 3, for example, depends on pair link 1, and channel 2 gives 0.
    if (m_wholeCarLink.GetCheck() && ch == 5)
        return 1;
    // The pairs show their transfer on the second channel of the pair.
    return (ch == 1 || ch == 3 || ch == 5) && m_pairLinks[static_cast<size_t>(ch / 2)].GetCheck() ? 1 : 0;
}
