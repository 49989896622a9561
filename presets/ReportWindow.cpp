#include "presets/ReportWindow.h"

INT_PTR RunParameterReport(CKTV_Data* data, DelayFormatter formatDelay, CWnd* pParent)
{
    CDataViewDlg dialog(data, std::move(formatDelay), pParent);
    return dialog.DoModal();
}
