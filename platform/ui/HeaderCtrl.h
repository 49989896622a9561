#pragma once
// CHeaderCtrl: the column header of a report list. Starting to drag a
// column divider is first offered to the list (HDN_BEGINTRACK); a non-zero
// answer keeps the column's width.

#include "platform/ui/ListViewMessages.h"
#include "platform/ui/Wnd.h"

class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    int GetItemCount() const;
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
    BOOL SetItem(int nPos, HDITEM* pHeaderItem);
};
