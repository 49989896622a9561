// The command buttons that open windows of their own: Program, System and the
// cloud upload.

#include "app/RT6600View.h"
#include "cloud/LoadingAndUpDownDlg.h"
#include "cloud/UpDownDataDlg.h"
#include "editors/CurSYSDlg.h"
#include "editors/SystemItemSends.h"
#include "presets/view/ProgramDlgRun.h"

void CRT6600View::OnProgram() { RunProgramDlg(*this); }

void CRT6600View::OnSystem()
{
    CSystemItemSends sends(*m_link);
    CCurSYSDlg page(*m_data, sends);
    page.RunModal(this);
}

void CRT6600View::OnReport()
{
    if (!m_cloudDlg) {
        m_uploadPage = std::make_unique<CUpDownDataDlg>(m_fileNames[NAME_OPEN_SINGLE]);
        m_cloudDlg = std::make_unique<CLoadingAndUpDownDlg>(m_firmwareFolder, m_uploadPage.get());
    }
    m_cloudDlg->RunModal(this);
}
