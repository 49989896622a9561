// About: the Help box, and from it the firmware update window.

#include "app/RT6600View.h"
#include "app/VersionDlg.h"
#include "link/FirmwareFlags.h"
#include "link/view/FirmwareDisplays.h"
#include "link/view/UpgradeDlg.h"

void CRT6600View::OnAbout()
{
    CVersionDlg version(this);
    // The update window opens only after the Help box has closed, so the two are never open
    // together here.
    if (version.DoModal() == IDOK)
        RunUpgradeDlg();
    ClearFirmwareReferences();
}

void CRT6600View::OpenUpgradeDlg()
{
    RunUpgradeDlg();
    ClearFirmwareReferences();
}

void CRT6600View::RunUpgradeDlg()
{
    CUpgradeDlg upgrade(*m_link, m_firmware, m_firmwareFolder, this);
    upgrade.DoModal();
}

// Called after the modal windows have closed, so that the global pointer does not outlive the
// progress bar it refers to.
void CRT6600View::ClearFirmwareReferences()
{
    g_firmwareProgressBar = nullptr;
    g_firmwareMode = 0;
}
