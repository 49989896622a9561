#pragma once
// The widget of a tab control; it paints itself into its surface.

#include <QWidget>

#include <vector>

#include "platform/ui/HostedWidget.h"

class TabWidget : public HostedWidget<QWidget> {
public:
    explicit TabWidget(QWidget* parent);

    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "SysTabControl32"; }
    UINT DialogCode() const override { return DLGC_WANTARROWS; }
    bool TakesClickFocus() const override { return !(WindowHost::style & TCS_FOCUSNEVER); }

private:
    struct Item {
        CString text;
        int image = -1;
        LPARAM data = 0;
    };

    int RowHeight() const;
    QRect ItemRect(int index) const;
    int HitTest(QPoint point) const;
    // The user picks a tab: the parent may refuse (TCN_SELCHANGING) and hears of it.
    void Choose(int index);
    void Paint();
    static void Fill(Item& target, const struct TCITEM& item);
    LRESULT Insert(int index, const struct TCITEM& item);
    LRESULT Describe(int index, struct TCITEM& item) const;
    LRESULT Change(int index, const struct TCITEM& item);

    std::vector<Item> m_items;
    int m_selected = -1;
    QSize m_itemSize;
    QSize m_padding{6, 3};
};
