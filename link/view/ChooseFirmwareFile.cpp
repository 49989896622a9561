/*
 * Lets the user pick the firmware file and saves its path together with the folder text for the
 * next choice.
 */
#include "link/view/ChooseFirmwareFile.h"

#include "link/FirmwareSettings.h"
#include "model/SharedStrings.h"
#include "platform/core/Folders.h"
#include "platform/ui/FileDialog.h"

int ChooseFirmwareFile(CWnd* owner, CString& firmwareFolder)
{
    CFileDialog dialog(TRUE, nullptr, firmwareFolder, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT,
                       "*.bin||", owner);
    if (dialog.DoModal() != IDOK)
        return 0;
    g_firmwarePath = dialog.GetPathName();
    char current[4096] = {};
    GetCurrentDirectory(sizeof current, current);
    firmwareFolder = current;
    firmwareFolder += "/DataFile/*.bin";
    SaveFirmwareSettings(g_firmwarePath, firmwareFolder);
    return 1;
}
