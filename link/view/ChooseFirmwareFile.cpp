#include "link/view/ChooseFirmwareFile.h"

#include "link/FirmwareSettings.h"
#include "model/SharedStrings.h"
#include "platform/core/Folders.h"
#include "platform/ui/OpenFileDialog.h"

int ChooseFirmwareFile(CWnd* owner, CString& firmwareFolder)
{
    const CString path = RunOpenFileDialog(owner, firmwareFolder, "*.bin||",
                                           OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT);
    if (path.IsEmpty())
        return 0;
    g_firmwarePath = path;
    char current[4096] = {};
    GetCurrentDirectory(sizeof current, current);
    firmwareFolder = current;
    firmwareFolder += "/DataFile/*.bin";
    SaveFirmwareSettings(g_firmwarePath, firmwareFolder);
    return 1;
}
