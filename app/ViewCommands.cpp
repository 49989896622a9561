// The command buttons that open windows of their own: Program and the cloud upload.

#include "app/RT6600View.h"
#include "cloud/LoadingAndUpDownDlg.h"
#include "cloud/UpDownDataDlg.h"
#include "presets/view/ProgramDlgRun.h"

void CRT6600View::OnProgram() { RunProgramDlg(*this); }

void CRT6600View::OnReport()
{
    if (!m_cloudDlg) {
        m_uploadPage = std::make_unique<CUpDownDataDlg>(m_fileNames[NAME_OPEN_SINGLE]);
        m_cloudDlg = std::make_unique<CLoadingAndUpDownDlg>(m_firmwareFolder, m_uploadPage.get());
    }
    m_cloudDlg->RunModal(this);
}
