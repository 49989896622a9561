#include "presets/view/ProgramDlgRun.h"

#include "link/view/LinkWindows.h"
#include "presets/view/ProgramDlg.h"

INT_PTR RunProgramDlg(CRT6600View& view)
{
    CProgramDlg dialog(view);
    const INT_PTR result = dialog.DoModal();
    g_programDlg = nullptr;
    return result;
}
