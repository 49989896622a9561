#pragma once
// The program's tab strip: flat, coloured, gradient and back-tab looks,
// chosen by look flags that every strip shares.

#include "controls/BaseTabCtrl.h"
#include "platform/ui/CFont.h"

constexpr DWORD TABLOOK_FLAT = 0x01;
constexpr DWORD TABLOOK_COLOR = 0x02;
constexpr DWORD TABLOOK_SELECTION = 0x04;
constexpr DWORD TABLOOK_GRADIENT = 0x08;
constexpr DWORD TABLOOK_BACKTABS = 0x10;

// The looks of every strip; the window that configures its strip last decides.
extern DWORD g_tabLookFlags;
inline bool HasTabLook(DWORD flag) { return (g_tabLookFlags & flag) != 0; }

class CEnTabCtrl : public CBaseTabCtrl {
public:
    CEnTabCtrl();

    // The flags when enable is set, none otherwise; strips on screen are not repainted.
    static void SetLookFlags(BOOL enable, DWORD flags);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void DrawPageBorder(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void DrawTabBorder(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    COLORREF GetTabFillColor(BOOL selected) override;
    COLORREF GetTabTextColor(BOOL selected) override;

protected:
    void PreSubclassWindow() override;

private:
    void FillTab(CDC& dc, const CRect& rect, COLORREF fill, BOOL selected);
    void DrawLabel(CDC& dc, int index, CRect rect, BOOL selected);

    CFont m_tabFont;
    // The tab DrawItem painted last; the unselected fill depends on it.
    int m_lastTab = kPlainTab;
};
