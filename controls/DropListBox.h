#pragma once
// The owner-drawn list inside a drop-down popup: dark, with light text. It
// selects the entry under the mouse as the mouse moves, hides its popup when
// it loses the focus, and keeps a small record per entry (its colours, and
// whether it heads a group).

#include <memory>
#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/ListBox.h"

struct DropListRecord {
    BYTE groupHeader = 0;
    COLORREF textColor = RGB(255, 255, 255);
    COLORREF selectedTextColor = RGB(255, 255, 255);
};

class CDropListBox : public CListBox {
public:
    CDropListBox() = default;

    // Only the first call takes effect: the font, its bold twin, and items as high as the font.
    void SetFonts(CFont* font, BOOL redraw);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    // A group number one above the count starts a new group with this entry as
    // its header; -1 for a number beyond that. The entry always goes at the end.
    int AddItem(LPCTSTR text, int group, COLORREF textColor, COLORREF selectedTextColor);
    // A header goes with the entries of its group. The entries left, or 1
    // after a group that another group followed; -1 for no such entry.
    int DeleteItem(int index);
    void ResetContent();
    void SetBkColor(COLORREF color);
    void SetSelColor(COLORREF color);
    void SetLastChoice(int index) { m_lastChoice = index; }
    int GetLastChoice() const { return m_lastChoice; }
    int GetGroupCount() const { return m_groupCount; }
    // The record the list last made, drew or deleted.
    const DropListRecord* GetCurrentRecord() const { return m_currentRecord; }
    const DropListRecord* RecordAt(int index) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The steps every added or inserted entry takes first.
    std::unique_ptr<DropListRecord> NewPlainRecord();
    void RedrawNow();
    void DrawHeaderText(CDC& dc, CRect textRect, const DropListRecord& record);

    int m_groupCount = 0;
    int m_lastChoice = 0;
    std::vector<std::unique_ptr<DropListRecord>> m_records;
    CRect m_client;
    CFont* m_font = nullptr;
    CFont m_boldFont;
    CString m_itemText;
    CPen m_framePen;
    CBrush m_backBrush;
    CBrush m_selectionBrush;
    const DropListRecord* m_currentRecord = nullptr;
};
