#include "link/view/FirmwareDisplays.h"

#include "controls/GradientProgressCtrl.h"
#include "link/FirmwareStatusText.h"
#include "model/SessionFlags.h"
#include "platform/ui/Static.h"

CGradientProgressCtrl* g_firmwareProgressBar = nullptr;
CStatic* g_firmwareStatusLine = nullptr;

void ShowFirmwareProgress(int text)
{
    if (g_firmwareProgressBar)
        g_firmwareProgressBar->SetPos(g_firmwareProgressBar->GetPos() + 1);
    // Some stages have a text for Chinese users only: the line keeps its text then.
    if (const char* shown = FirmwareStatusTextOf(text, g_langChinese))
        ShowFirmwareStatus(shown);
}

void ShowFirmwareStatus(const char* text)
{
    if (g_firmwareStatusLine)
        g_firmwareStatusLine->SetWindowText(text ? text : "");
}
