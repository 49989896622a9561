#pragma once
// CToolTipCtrl: tips shown while the mouse rests on a tool window. The
// whole tool window is one tool; the tip shows its text while the control
// is active. Qt watches the mouse itself, so relayed messages change nothing.

#include "platform/ui/ToolTipMessages.h"
#include "platform/ui/Wnd.h"

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void Activate(BOOL bActivate);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    int GetToolCount() const;
    void SetTipTextColor(COLORREF clr);
    void SetTipBkColor(COLORREF clr);
    void RelayEvent(LPMSG lpMsg);
};
