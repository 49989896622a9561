#include "presets/ReportListCtrl.h"

#include "platform/ui/WindowMessages.h"

BOOL CReportListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
    if (header && notice->hwndFrom == header->GetSafeHwnd() && GetParent()) {
        *pResult = GetParent()->SendMessage(WM_NOTIFY, wParam, lParam);
        return TRUE;
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}
