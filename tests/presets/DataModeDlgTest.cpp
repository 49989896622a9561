// The stored-data window is its template: four groups, each with a store and a load button.

#include <gtest/gtest.h>

#include "presets/DataModeDlg.h"

namespace {

TEST(DataModeDlg, ShowsItsFourGroupsWithTheirButtons)
{
    CDataModeDlg dialog;
    ASSERT_TRUE(dialog.Create(260));
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Dialog");
    for (int id = 1000; id <= 1007; ++id) {
        CString text;
        dialog.GetDlgItemText(id, text);
        EXPECT_EQ(text, id % 2 ? "读取" : "存储") << id;
    }
    dialog.DestroyWindow();
}

}  // namespace
