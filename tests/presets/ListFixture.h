#pragma once
// A report list in a window, filled with numbered rows, for the printing tests.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ListCtrl.h"

struct ListColumn {
    const char* title;
    int format;
    int width;
};

class ListFixture : public testing::Test {
protected:
    void SetUp() override;
    // Columns as given; rows whose cells read "r<row>c<column>".
    void Fill(const std::vector<ListColumn>& columns, int rows);

    CWnd parent;
    CListCtrl list;
};
