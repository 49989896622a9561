#pragma once
// A skinned drop-down list: an owner-drawn push button whose face is a
// bitmap and whose caption is the chosen entry. A click opens the list
// under the button (above it when the screen's work area ends first), the
// mouse wheel steps through the entries, and each choice is posted to the
// parent as WM_COMBOBTN_SELECT(tag, index).

#include <memory>

#include "controls/DropWnd.h"
#include "platform/ui/Button.h"
#include "platform/ui/CFont.h"
#include "platform/ui/DcConstants.h"

struct ComBoxTextLayout {
    int leftInset = 5;
    int rightInset = 15;  // room for the arrow of the face bitmap
    UINT format = DT_CENTER;
};

class CComBoxBtn : public CButton {
public:
    CComBoxBtn();
    ~CComBoxBtn() override;

    // Stores the faces and takes the size of the normal one.
    void SetBitmaps(UINT normalId, UINT hoverId);
    void SetDisabledBitmap(UINT id) { m_disabledBitmap = id; }
    void SetTextColors(COLORREF normal, COLORREF hover);
    // The bitmap is kept but never drawn; the colour shows while highlighted.
    void SetHighlightLook(UINT bitmapId, COLORREF color);
    void SetHighlight(BOOL highlight);
    // The button owns neither font from now on.
    void SetFonts(CFont* normal, CFont* hover);
    void SetTextLayout(const ComBoxTextLayout& layout) { m_layout = layout; }
    // FALSE when the popup or its list cannot be made; the button then has no list.
    BOOL CreateDropList(CWnd* parent, int tag);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    void ResetContent();
    void SetHoverFocus(BOOL hoverFocus) { m_hoverFocus = hoverFocus; }
    // Makes the entry the caption; an index with no entry is ignored. The
    // list's last choice stays.
    void SetCurSel(int index);
    int GetCurSel() const;
    BOOL IsHover() const { return m_hover; }
    // The popup, once CreateDropList made it.
    CDropWnd* GetDropWnd() const { return m_dropWnd.get(); }
    // Where the list last opened, in screen coordinates.
    const CRect& GetDropRect() const { return m_dropRect; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnChoice(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    enum Kind { kPush = 0, kCheckBox = 2, kRadio = 4 };
    static constexpr int kMaxListHeight = 130;
    void OpenList();
    void DrawPush(LPDRAWITEMSTRUCT lpDrawItemStruct);

    int m_kind = kPush;
    UINT m_normalBitmap = 0;
    UINT m_hoverBitmap = 0;
    UINT m_highlightBitmap = 0;
    UINT m_disabledBitmap = 0;
    COLORREF m_normalText = RGB(255, 255, 255);
    COLORREF m_hoverText = RGB(255, 255, 255);
    COLORREF m_highlightText = RGB(255, 0, 0);
    COLORREF m_disabledText = RGB(155, 155, 155);
    CFont* m_normalFont = nullptr;
    CFont* m_hoverFont = nullptr;
    std::unique_ptr<CFont> m_ownNormalFont;
    std::unique_ptr<CFont> m_ownHoverFont;
    BOOL m_highlight = FALSE;
    BOOL m_hover = FALSE;
    HCURSOR m_handCursor = nullptr;
    std::unique_ptr<CDropWnd> m_dropWnd;
    int m_listWidth = 0;
    int m_tag = 0;
    CRect m_client;
    CRect m_dropRect;
    int m_wheel = 0;
    BOOL m_hoverFocus = FALSE;
    CPoint m_lastMouse;
    ComBoxTextLayout m_layout;
};
