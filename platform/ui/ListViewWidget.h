#pragma once
// The widget of a report list view and of its column header.

#include <QHeaderView>
#include <QTableWidget>

#include <vector>

#include "platform/ui/HostedWidget.h"

class HeaderWidget : public HostedScrollArea<QHeaderView> {
public:
    explicit HeaderWidget(QWidget* parent);
    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "SysHeader32"; }
    bool PaintsItself() const override { return false; }

private:
    // The column whose right edge (a divider) is at the point, or -1.
    int DividerAt(QPoint point) const;
};

class ListViewWidget : public HostedScrollArea<QTableWidget> {
public:
    explicit ListViewWidget(QWidget* parent);
    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "SysListView32"; }
    UINT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    bool PaintsItself() const override { return false; }
    bool TakesClickFocus() const override { return true; }
    void ApplyStyle() override;

    struct CellColors {
        QColor text;
        QColor background;  // invalid: the list's own
    };
    // The colours of a cell, offered to custom drawing first.
    CellColors ColorsOf(int row, int column, const QRect& cell);

private:
    LRESULT InsertColumn(int index, const struct LVCOLUMN& column);
    LRESULT InsertRow(const struct LVITEM& item);
    LRESULT SetCellText(int row, const struct LVITEM& item);
    LRESULT GetCellText(int row, struct LVITEM& item) const;
    LRESULT SetRowState(int row, UINT state, UINT mask);
    LRESULT NextItem(int start, UINT flags) const;
    QTableWidgetItem* Cell(int row, int column);
    void ApplyColors();
    void Clicked(QPoint point, UINT code);
    int RowAt(QPoint point) const;

    HeaderWidget* m_header;
    std::vector<Qt::Alignment> m_alignments;
    DWORD m_extendedStyle = 0;
    COLORREF m_background;
    COLORREF m_text;
    COLORREF m_textBackground;
    int m_selectionMark = -1;
};
