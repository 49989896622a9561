#pragma once
// The topmost popup that holds a drop-down button's list (control 1825) and
// tells its button which entry was chosen.

#include <memory>

#include "controls/DropListBox.h"
#include "platform/ui/CFont.h"
#include "platform/ui/Wnd.h"

// From the popup to its button: wParam the chosen entry, lParam 0. From the
// button to its parent: wParam the button's tag, lParam the chosen entry.
constexpr UINT WM_COMBOBTN_SELECT = WM_USER + 802;
constexpr UINT kDropListId = 1825;

// The drop-down buttons' own font: Arial of the given height, normal weight.
std::unique_ptr<CFont> MakeDropButtonFont(int height);

class CDropWnd : public CWnd {
public:
    CDropWnd();
    ~CDropWnd() override;

    // The popup starts hidden at the screen origin with no size; FALSE when
    // it or its list cannot be made.
    BOOL Create(CWnd* owner);
    // A popup for the button whose list shows its entries in the font; null
    // when it cannot be made.
    static std::unique_ptr<CDropWnd> CreateFor(CWnd* button, CFont* font);
    CDropListBox& List() { return *m_list; }
    bool HasEntry(int index) const { return index >= 0 && index < m_list->GetCount(); }
    // 0 after every show or hide of its own; the owner's closing or opening code otherwise.
    UINT GetShowStatus() const { return m_showStatus; }

    // Shows the list under the button (a screen rectangle), listWidth wide
    // and as high as its entries up to maxHeight, its top row over the
    // button's bottom row; above the button instead when allowed and the
    // list would pass the bottom of the work area. Returns where it went.
    CRect Open(const CRect& button, int listWidth, int maxHeight, bool mayOpenAbove);
    // A click on the button while the list is up: closes it unless the
    // click lies in the list's rectangle.
    void CloseUnlessAt(CPoint screenPoint, const CRect& dropRect);
    // What a button does with a choice: the entry becomes its caption
    // (redrawn at once) when asked, the parent is told by a posted
    // WM_COMBOBTN_SELECT(tag, index), and the list remembers the choice.
    void ReportChoice(CWnd& button, int tag, int index, bool showAsCaption);

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnListSelChange();
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_owner = nullptr;
    UINT m_showStatus = 0;
    std::unique_ptr<CDropListBox> m_list;
};
