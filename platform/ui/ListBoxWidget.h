#pragma once
// The widget of a list box: it paints its items into its surface (or has
// its owner draw them) and scrolls with a scroll bar of its own.

#include <QScrollBar>
#include <QWidget>

#include <vector>

#include "platform/ui/HostedWidget.h"

class ListBoxWidget : public HostedWidget<QWidget> {
public:
    explicit ListBoxWidget(QWidget* parent);

    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "ListBox"; }
    UINT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    bool TakesClickFocus() const override { return true; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item {
        CString text;
        UINT_PTR data = 0;
    };

    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsOwnerDrawn() const;
    int ItemsWidth() const;
    int VisibleRows() const;
    QRect ItemRect(int index) const;
    int Insert(int index, const CString& text);
    int Find(int startAfter, const QString& text, bool exact) const;
    LRESULT ItemFromPoint(QPoint point) const;
    // Selects the item (when it is not yet) and, for the user's doing, tells the parent.
    void Select(int index, bool byUser);
    void MoveSelection(int index);
    void ScrollTo(int top);
    void EnsureVisible(int index);
    void LayOut();
    void Measure();
    void Paint();

    std::vector<Item> m_items;
    int m_selected = -1;
    int m_top = 0;
    int m_itemHeight = 0;
    QScrollBar m_scrollBar;
};
