// The preset recall window's work: connecting, recalling a preset, the main
// volume and the link's notifications.

#include "app/AddSetDlg.h"

#include "app/RT6600Doc.h"
#include "app/RT6600View.h"
#include "link/UsbFailureTexts.h"
#include "model/KTV_Data.h"
#include "platform/ui/MessageBoxes.h"
#include "res/PresetRecallTemplates.h"

// Neither the view nor its document is tested for null, so both must exist as long as this window
// handles messages.
CMusic_InData* CAddSetDlg::Music() const { return g_mainView->GetDocument()->GetData()->GetMusic(0); }

void CAddSetDlg::ShowGain()
{
    m_gain = Music()->GetGain();
    m_gainFader.SetValue(m_gain);
    m_gainSpin.SetPos(m_gain);
}

void CAddSetDlg::OnConnectButton() { ShowConnected(g_mainView->ToggleConnection()); }

// The first id gives preset 1 and the fourth gives preset 4.
void CAddSetDlg::OnPresetCommand(UINT id) { RecallPreset(static_cast<int>(id) - IDC_RECALL_PRESET_FIRST + 1); }

void CAddSetDlg::RecallPreset(int preset)
{
    if (!g_mainView->IsConnected()) {
        AfxMessageBox(kUsbConnectionFailure.Pick(), MB_OK);
        return;
    }
    // The button is shown selected once the preset has arrived.
    g_mainView->ReadPreset(preset);
}

LRESULT CAddSetDlg::OnPresetReceived(WPARAM wParam, LPARAM)
{
    const int preset = static_cast<int>(wParam);
    // Preset 0 has no button, so the selection stays as it is; the gain is read again in either
    // case, as the records may have changed.
    if (preset != 0)
        SelectPresetButton(preset - 1);
    ShowGain();
    return 0;
}

LRESULT CAddSetDlg::OnLinkFailed(WPARAM, LPARAM)
{
    ShowConnected(0);
    return 0;
}

void CAddSetDlg::OnGainEdit()
{
    // The spin is the source even for typed input. The record is written at once, without waiting
    // for the apply button.
    m_gain = m_gainSpin.GetPos();
    Music()->SetGain(m_gain);
    m_gainFader.SetValue(m_gain);
}

LRESULT CAddSetDlg::OnSliderMoved(WPARAM wParam, LPARAM)
{
    // Messages from other sliders are answered with 1 as well but change nothing.
    if (static_cast<int>(wParam) == IDC_RECALL_GAIN_FADER) {
        m_gain = m_gainFader.GetValue();
        m_gainSpin.SetPos(m_gain);
        Music()->SetGain(m_gain);
    }
    return 1;
}
