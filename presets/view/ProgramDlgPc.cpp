// The commands on the computer's preset files, through the main view's file
// commands; the effect choices of the radios have no command.

#include "app/RT6600View.h"
#include "presets/view/ProgramDlg.h"

void CProgramDlg::OnRecallFromPc()
{
    UpdateData(TRUE);
    if (m_pcRecall == PC_ALL) {
        if (m_view.OnOpenAllPresetsFile() == 1)
            FillGroupNames();
    } else if (m_pcRecall == PC_ONE) {
        m_view.OnOpenPresetFile();
    }
}

void CProgramDlg::OnStoreToPc()
{
    UpdateData(TRUE);
    if (m_pcStore == PC_ALL)
        m_view.ReadAllPresets();
    else if (m_pcStore == PC_ONE)
        m_view.OnSavePresetFile();
}
