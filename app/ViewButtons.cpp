// The system items the view queues for the pages, and the layout mode the
// device reports.

#include "app/RT6600View.h"
#include "controls/GraphViewFlags.h"
#include "model/FilterConstants.h"
#include "model/FrameBuilders.h"
#include "model/KTV_Data.h"
#include "model/LinkState.h"
#include "model/SessionFlags.h"
#include "model/SharedStrings.h"
#include "model/SystemItems.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WindowMessages.h"

namespace {

// The crossover slopes an output offers: all, or only 12 and 24 dB/Oct.
constexpr int kFilterModeAllSlopes = 0;
constexpr int kFilterModeTwoSlopes = 1;

void SetOutputFilterModes(CKTV_Data& data, int mode)
{
    for (int k = 0; k < kOutputCount; ++k) {
        data.GetOutput(k)->GetHPF()->SetFilterMode(mode);
        data.GetOutput(k)->GetLPF()->SetFilterMode(mode);
    }
}

void UpdateMainWindow()
{
    if (CWnd* main = AfxGetMainWnd())
        main->UpdateWindow();
}

}  // namespace

void CRT6600View::SendDeviceLock()
{
    if (!g_deviceOnline)
        return;
    // The lock is taken at construction and held until the function returns, so the record joins
    // the queue under g_linkLock.
    CSingleLock lock(&g_linkLock, TRUE);
    m_link->GetCommand().AddRecord(BuildSystemFrame(SYS_DEVICE_LOCK, 0));
}

// Stores whatever mode wParam carries, but only modes 1 and 2 change the caption and the model
// text. The filters are not touched here; RefreshMode does that.
LRESULT CRT6600View::OnModeChanged(WPARAM wParam, LPARAM)
{
    g_deviceMode = static_cast<int>(wParam);
    if (g_deviceMode == 1 || g_deviceMode == 2) {
        ShowModelNameCaption();
        m_modelName.SetText(g_modelName);
    }
    m_modelName.Invalidate();
    UpdateMainWindow();
    return 0;
}

void CRT6600View::ShowModelNameCaption()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SetWindowText(g_modelName);
}

// The mode's filter rules go into the records first, because selecting the output reloads the page
// and the crossover controls from them. In a mode other than 1 or 2 only the graph is redrawn.
void CRT6600View::RefreshMode()
{
    if (g_deviceMode == 1) {
        ShowModelNameCaption();
        ApplyMode1Filters();
    } else if (g_deviceMode == 2) {
        ShowModelNameCaption();
        ApplyMode2Filters();
    }
    SelectOutputForMode(m_currentOutput);
    m_graph.Redraw(-1);
}

// Sets bands 6 and 8, whereas mode 2 sets only band 6. After a change from mode 1 to mode 2, band
// 8 therefore keeps the high shelf given here.
void CRT6600View::ApplyMode1Filters()
{
    CMusic_InData* music = m_data->GetMusic(0);
    music->GetBand(6)->SetType(FILTER_PEQ);
    music->GetBand(8)->SetType(FILTER_HIGH_SHELF);
    SetOutputFilterModes(*m_data, kFilterModeAllSlopes);
}

void CRT6600View::ApplyMode2Filters()
{
    m_data->GetMusic(0)->GetBand(6)->SetType(FILTER_HIGH_SHELF);
    SetOutputFilterModes(*m_data, kFilterModeTwoSlopes);
}

void CRT6600View::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CFormView::OnSettingChange(uFlags, lpszSection);
    // Only a change without a flag or one of the work area, such as a moved taskbar, goes further.
    // RefreshMode then writes the filter types and slope modes into the records again, so this
    // does more than repaint.
    if (uFlags != 0 && uFlags != SPI_SETWORKAREA)
        return;
    RefreshMode();
    UpdateMainWindow();
}
