#pragma once
// CButton: push, default push, check box, radio button, group box and
// owner-drawn buttons, by the BS_ type bits (which may change at run time).
// A click (released over the button) sends BN_CLICKED; the automatic kinds
// change their check state first, a radio button unchecking the others of
// its group. An owner-drawn button is drawn by DrawItem, reflected from the
// parent's WM_DRAWITEM, whenever its look changes (pressed, focus, enabled).

#include "platform/ui/ButtonMessages.h"
#include "platform/ui/Wnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    UINT GetState() const;
    void SetState(BOOL bHighlight);
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

    // The face of an owner-drawn button.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
