#pragma once
// The owner-drawn bitmap button most windows are built from. Its whole face
// is one bitmap chosen from the check state and the mouse (normal, over,
// pressed over it), with an alternate pair and a disabled pair. It never
// draws its caption: a separate label may be linked to it, which it asks to
// repaint after each of its own paints. With auto-repeat it posts
// WM_XPBUTTON_REPEAT to its parent while held. Clicking does not toggle the
// check state; the owner does that in its click handler.

#include "platform/core/CString.h"
#include "platform/ui/Button.h"
#include "platform/ui/CFont.h"

class CFontStatic;

constexpr UINT WM_XPBUTTON_REPEAT = WM_USER + 301;  // wParam control id, lParam repeat count
constexpr UINT_PTR TIMER_XPBUTTON_REPEAT = 7;
constexpr UINT kXPButtonRepeatMs = 80;

class CXPButton : public CButton {
public:
    CXPButton();

    // The checked set comes first here, the unchecked set second.
    void SetBitmaps(UINT checkedNormal, UINT checkedHover, UINT checkedPressed, UINT uncheckedNormal,
                    UINT uncheckedHover, UINT uncheckedPressed);
    void SetCheck(int nCheck);
    int GetCheck() const { return m_check; }
    // One bitmap per check state that serves every mouse state while the alternate look is on.
    void SetAltBitmaps(UINT checkedId, UINT uncheckedId);
    void SetAltLook(BOOL altLook);
    BOOL GetAltLook() const { return m_altLook; }
    void SetDisabledBitmaps(UINT checkedId, UINT uncheckedId);
    // Shows the disabled pair and disables the window (enables it again for 0).
    void SetDisabledLook(BOOL disabledLook);
    void SetLinkedLabel(CFontStatic* label) { m_linkedLabel = label; }
    // Takes effect at the next press.
    void EnableAutoRepeat(BOOL enable) { m_autoRepeat = enable; }
    int GetRepeatCount() const { return m_repeatCount; }
    BOOL IsHover() const { return m_hover; }
    void SetHandCursor(BOOL useHand) { m_useHandCursor = useHand; }
    void SetHoverSound(BOOL hoverSound) { m_hoverSound = hoverSound; }
    BOOL GetHoverSound() const { return m_hoverSound; }
    void SetSound(BOOL sound, const CString& name);
    void SetTextColor(COLORREF color);
    void SetSpareTextColor(COLORREF color);
    void SetHoverTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetHoverTextColor() const { return m_hoverTextColor; }
    COLORREF GetSpareTextColor() const { return m_spareTextColor; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    enum Face { Normal, Hover, Pressed };
    // The id for the check state (the alternate one while that look is on).
    UINT FaceFor(Face face) const;
    UINT ChooseBitmap() const;
    void DrawFace();
    void PlayHoverSound() const;

    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_spareTextColor = RGB(255, 0, 0);
    COLORREF m_hoverTextColor = RGB(255, 0, 0);
    UINT m_unchecked[3] = {};  // normal, hover, pressed
    UINT m_checked[3] = {};
    UINT m_disabledChecked = 0;
    UINT m_disabledUnchecked = 0;
    UINT m_altUnchecked = 0;
    UINT m_altChecked = 0;
    BOOL m_hoverSound = FALSE;
    int m_check = 1;  // a new button shows its checked set
    BOOL m_altLook = FALSE;
    CFont m_font;
    HCURSOR m_handCursor = nullptr;
    BOOL m_useHandCursor = TRUE;
    BOOL m_hover = FALSE;
    BOOL m_pressed = FALSE;
    BOOL m_sound = FALSE;
    CString m_soundName;
    BOOL m_disabledLook = FALSE;
    BOOL m_autoRepeat = FALSE;
    CFontStatic* m_linkedLabel = nullptr;
    int m_repeatCount = 0;
};
