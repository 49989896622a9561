#include "tests/presets/ListFixture.h"

void ListFixture::SetUp()
{
    parent.CreateEx(0, nullptr, "list", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr);
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 300), &parent, 1367));
}

void ListFixture::Fill(const std::vector<ListColumn>& columns, int rows)
{
    for (size_t c = 0; c < columns.size(); ++c)
        list.InsertColumn(static_cast<int>(c), columns[c].title, columns[c].format, columns[c].width);
    for (int r = 0; r < rows; ++r) {
        list.InsertItem(r, CString::Formatted("r%dc0", r));
        for (size_t c = 1; c < columns.size(); ++c)
            list.SetItemText(r, static_cast<int>(c), CString::Formatted("r%dc%zu", r, c));
    }
}
