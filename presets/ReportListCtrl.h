#pragma once
// The report's list: a report list that hands its header's notifications on
// to its parent, as the system's list does, so that the report window
// decides whether a column may be resized.

#include "platform/ui/ListCtrl.h"

class CReportListCtrl : public CListCtrl {
public:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
