// The output page's keys: the arrow keys walk along the faders, Enter walks
// through a band's frequency, bandwidth, gain and fader (each move commits
// the edit left), and Enter or Escape never close the page.

#include <cstring>

#include "editors/OutputDlg.h"
#include "editors/PageKeys.h"
#include "platform/ui/VirtualKeys.h"

namespace {

constexpr int kLimitAttackEdit = 1609;

bool IsEdit(const CWnd& window)
{
    char name[16] = {};
    GetClassName(window.GetSafeHwnd(), name, sizeof(name));
    return std::strcmp(name, "Edit") == 0;
}

}  // namespace

BOOL COutputDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return CDialog::PreTranslateMessage(pMsg);
    CWnd* focus = GetFocus();
    const int focusId = focus && focus->GetParent() == this ? focus->GetDlgCtrlID() : 0;
    if (WalkFaders(*pMsg, focusId))
        return TRUE;
    if (pMsg->wParam == VK_RETURN && focus && IsEdit(*focus) && WalkBandEdits(focusId))
        return TRUE;
    if (pMsg->wParam == VK_TAB && focusId == kLimitAttackEdit)
        return FALSE;
    if (ParkEnterOrEscape(*this, *pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

bool COutputDlg::WalkFaders(const MSG& msg, int focusId)
{
    if (!InRow(focusId, IDC_BAND_FADER) || (msg.wParam != VK_LEFT && msg.wParam != VK_RIGHT))
        return false;
    const int band = focusId - IDC_BAND_FADER;
    const int step = msg.wParam == VK_LEFT ? kPageBands - 1 : 1;
    Column((band + step) % kPageBands).fader.PostMessage(WM_SLIDER_TAKEFOCUS);
    return true;
}

bool COutputDlg::WalkBandEdits(int focusId)
{
    if (InRow(focusId, IDC_BAND_FREQ_EDIT)) {
        Column(focusId - IDC_BAND_FREQ_EDIT).width.SetFocus();
    } else if (InRow(focusId, IDC_BAND_WIDTH_EDIT)) {
        Column(focusId - IDC_BAND_WIDTH_EDIT).gain.SetFocus();
    } else if (InRow(focusId, IDC_BAND_GAIN_EDIT)) {
        Column(focusId - IDC_BAND_GAIN_EDIT).fader.SendMessage(WM_SLIDER_TAKEFOCUS);
    } else {
        return false;
    }
    return true;
}
