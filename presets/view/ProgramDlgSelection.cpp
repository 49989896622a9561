// Choosing the program and the effect group in the two lists: a click takes
// the clicked row; Up and Down, heard before the list moves its selection,
// take the row the list is about to select.

#include <algorithm>
#include <optional>

#include "model/SessionFlags.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "presets/view/ProgramDlg.h"
#include "res/ProgramDlgIds.h"

namespace {

int SelectedRow(const CListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

// The entry (first for row 0) that the click selects; none when no row is selected.
std::optional<int> EntryAfterClick(const CListCtrl& list, int first)
{
    const int row = SelectedRow(list);
    return row < 0 ? std::nullopt : std::optional<int>(first + row);
}

// The entry that the key selects, kept within first..last; none when the key
// changes nothing (Up without a selection, any other key).
std::optional<int> EntryAfterKey(const CListCtrl& list, const NMHDR* header, int first, int last)
{
    const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey;
    const int row = SelectedRow(list);
    if (key == VK_DOWN)
        return row < 0 ? first : std::min(first + row + 1, last);
    if (key == VK_UP && row >= 0)
        return std::max(first + row - 1, first);
    return std::nullopt;
}

}  // namespace

void CProgramDlg::OnGroupClick(NMHDR*, LRESULT* result)
{
    if (const std::optional<int> group = EntryAfterClick(m_groupList, 1)) {
        m_group = *group;
        ShowGroup();
    }
    *result = 0;
}

void CProgramDlg::OnGroupKey(NMHDR* header, LRESULT* result)
{
    if (const std::optional<int> group = EntryAfterKey(m_groupList, header, 1, kProgramGroupCount)) {
        m_group = *group;
        ShowGroup();
    }
    *result = 0;
}

void CProgramDlg::OnEffectClick(NMHDR*, LRESULT* result)
{
    if (const std::optional<int> effect = EntryAfterClick(m_effectList, kFirstEffectGroup)) {
        m_effect = *effect;
        ShowEffect();
    }
    *result = 0;
}

void CProgramDlg::OnEffectKey(NMHDR* header, LRESULT* result)
{
    const int last = kFirstEffectGroup + kEffectGroupCount - 1;
    if (const std::optional<int> effect = EntryAfterKey(m_effectList, header, kFirstEffectGroup, last)) {
        m_effect = *effect;
        ShowEffect();
    }
    *result = 0;
}

void CProgramDlg::ShowGroup()
{
    m_groupNameEdit.SetWindowText(m_groupList.GetItemText(m_group - 1, 1));
    m_groupNumber.SetText(CString::Formatted("%d", m_group));
    m_groupNumber.RedrawParentArea();
    GetDlgItem(IDC_PROGRAM_DEFAULT_SELECTED)->Invalidate();
}

void CProgramDlg::ShowEffect()
{
    const int row = m_effect - kFirstEffectGroup;
    m_effectNameEdit.SetWindowText(m_effectList.GetItemText(row, 1));
    m_effectNumber.SetText(CString(g_langChinese ? "效果 " : "Effect ") + CString::Formatted("%d", row + 1));
    m_effectNumber.RedrawParentArea();
    UpdateDefaultSelectedText();
    GetDlgItem(IDC_PROGRAM_DEFAULT_SELECTED)->Invalidate();
}
