#pragma once
// CStatic: text, frames, rectangles and pictures, by the SS_ type bits. A
// static without SS_NOTIFY lets the mouse through to what lies beneath; with
// it, a click sends STN_CLICKED. The text is drawn in the colours and on the
// brush that WM_CTLCOLORSTATIC answers (the null brush: the parent shows).

#include "platform/ui/StaticMessages.h"
#include "platform/ui/Wnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
    // The picture of an SS_BITMAP static (the control takes its size); returns the one before.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;

    // The face of an SS_OWNERDRAW static.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
