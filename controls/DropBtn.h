#pragma once
// A drop-down button drawn with brushes: a framed, coloured box with a
// left-aligned caption and a small filled triangle at its right end. A
// click opens the popup list under it; a choice becomes the caption and is
// posted to the parent as WM_COMBOBTN_SELECT(tag, index). The template
// control carries BS_OWNERDRAW itself.

#include <memory>

#include "controls/DropWnd.h"
#include "platform/ui/Button.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"

// "Use the default" for the colours of Init.
constexpr COLORREF kDropBtnDefaultColor = 0xFFFFFFFF;

class CDropBtn : public CButton {
public:
    CDropBtn() = default;
    ~CDropBtn() override;

    // On the bound window: background kDropBtnDefaultColor gives the two
    // default colours for background and hover, otherwise both are taken as
    // given; the default arrow is green and the default text black; no font
    // gives one of the button's own. Caption, rectangle and parent are not
    // used. FALSE when the popup cannot be made.
    BOOL Init(LPCTSTR caption, const RECT& rect, CWnd* parent, int tag, COLORREF background, COLORREF hover,
              COLORREF arrow, COLORREF text, CFont* font);
    // The triangle (x, y), (x + w - 1, y), (x + w / 2, y + w / 2), filled and outlined.
    void DrawArrow(CDC* dc, int x, int y, int w);
    BOOL IsHover() const { return m_hover; }
    CDropWnd* GetDropWnd() const { return m_dropWnd.get(); }
    CDropListBox* GetList() const { return m_dropWnd ? &m_dropWnd->List() : nullptr; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnChoice(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kMaxListHeight = 100;
    bool IsListShown() const { return m_dropWnd && m_dropWnd->IsWindowVisible(); }
    void RedrawNow();

    int m_listWidth = 0;
    int m_tag = 0;
    BOOL m_hover = FALSE;
    CRect m_client;
    CRect m_dropRect;
    CPen m_framePen;
    CPen m_arrowPen;
    CFont* m_font = nullptr;
    std::unique_ptr<CFont> m_ownFont;
    CBrush m_backBrush;
    CBrush m_hoverBrush;
    CBrush m_arrowBrush;
    COLORREF m_arrowColor = RGB(0, 255, 0);
    COLORREF m_textColor = RGB(0, 0, 0);
    std::unique_ptr<CDropWnd> m_dropWnd;
};
