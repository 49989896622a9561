#pragma once
// A push button whose face is a bitmap with its caption drawn over it, each
// state (normal, over, pressed over it; checked or not) with its own bitmap,
// text colour and font, plus a selected look, a disabled look, multi-line
// captions and partner buttons whose hover highlight follows its own.
// Check boxes and radio buttons bound to it keep the system's drawing.
// Clicking does not toggle the check state: the owner sets it.

#include "platform/ui/Button.h"
#include "platform/ui/CFont.h"
#include "platform/ui/DcConstants.h"

class CBitButton : public CButton {
public:
    CBitButton();

    // Unchecked normal, hover, pressed, then checked; a checked id of 0 takes the unchecked one.
    void SetBitmaps(UINT normal, UINT hover, UINT pressed, UINT checkedNormal, UINT checkedHover,
                    UINT checkedPressed);
    void SetSelectedBitmaps(UINT unchecked, UINT checked);
    void SetDisabledBitmaps(UINT unchecked, UINT checked);
    void SetTextColors(COLORREF normal, COLORREF hover, COLORREF pressed, COLORREF checkedNormal,
                       COLORREF checkedHover, COLORREF checkedPressed);
    // The fonts stay the caller's; a checked font of null takes the unchecked one.
    void SetFonts(CFont* normal, CFont* hover, CFont* pressed, CFont* checkedNormal, CFont* checkedHover,
                  CFont* checkedPressed);
    void SetDisabledFont(CFont* font) { m_disabledFont = font; }
    void SetDisabledTextColor(COLORREF color) { m_disabledTextColor = color; }
    void SetDisabledTextFormat(UINT format) { m_disabledTextFormat = format; }
    void SetDisabledTextIndent(int pixels) { m_disabledTextIndent = pixels; }
    void SetMultiLine(BOOL multiLine, int topInset);
    void SetCheck(int nCheck);
    int GetCheck() const { return m_check; }
    void SetSelected(BOOL selected);
    void SetHover(BOOL hover);
    void SetPartners(CBitButton* first, CBitButton* second);
    // Lights the partners along with this button, only while it is unchecked.
    void SetPartnersHover(BOOL hover);
    void SetTag(int tag) { m_tag = tag; }
    int GetTag() const { return m_tag; }
    // Hiding ends the partner links for good.
    virtual BOOL ShowWindow(int nCmdShow);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    enum Kind { Push = 0, CheckBox = 2, Radio = 4 };
    enum State { Normal, Hover, Pressed };
    // The looks of one check state.
    struct Looks {
        UINT bitmap[3] = {};
        UINT selected = 0;
        COLORREF color[3] = {};
        CFont* font[3] = {};
    };
    struct Pick {
        UINT bitmap;
        CFont* font;
        COLORREF color;
    };
    Pick PickLook() const;
    void Draw(CDC& dc, UINT itemState);
    void DrawFace(CDC& dc, UINT bitmapId);
    void DrawCaption(CDC& dc, const CString& caption, CFont* font, COLORREF color, CRect client, UINT format);

    int m_kind = Push;
    Looks m_unchecked;
    int m_check = 0;
    Looks m_checked;
    CFont* m_disabledFont = nullptr;
    UINT m_disabledChecked = 0;
    UINT m_disabledUnchecked = 0;
    COLORREF m_disabledTextColor = 0;
    UINT m_disabledTextFormat = DT_CENTER;
    BOOL m_hover = FALSE;
    BOOL m_selected = FALSE;
    BOOL m_pressed = FALSE;
    UINT m_textAlign = DT_CENTER;
    BOOL m_multiLine = FALSE;
    int m_multiLineInset = 4;
    HCURSOR m_handCursor = nullptr;
    int m_disabledTextIndent = 0;
    int m_tag = -1;
    CBitButton* m_partners[2] = {};
};
